#pragma once

#include "Platform/Status.h"

#include <wx/string.h>

#include <vector>

/// Starts a program in a folder (the current one when empty) and does not wait for it. No shell sees the arguments,
/// and the program inherits no open file or port.
eStatus startProcess(const wxString& program, const std::vector<wxString>& arguments, const wxString& folder = {});

/// The first half of a restart: starts this program again. On success the caller ends this instance.
eStatus startNewInstance(const std::vector<wxString>& arguments, const wxString& folder = {});

/// Names the calling thread for debuggers and process lists, which keep 15 characters.
void setThreadName(const char* name);
