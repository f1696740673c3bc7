#pragma once

#include <wx/string.h>

/// This instance serves the older device model. Set once at start-up.
extern bool g_fernlowModel;

/// The caption of the program's message boxes; start-up sets the one of the model in use.
extern wxString g_appTitle;
