#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

// These bypass Platform/Files.h, so injected faults do not touch them.

/// Empty when there is no such file.
std::string readTestFile(const wxString& path);

/// Creates the folders on the way.
void writeTestFile(const wxString& path, std::string_view content);
