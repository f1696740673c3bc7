#pragma once

#include <wx/string.h>

/// The file of the running program.
wxString programPath();

wxString programFolder();

/// The path of something shipped with the program, such as "XML/sensors.xml".
wxString dataPath(const wxString& relative);
