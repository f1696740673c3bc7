#pragma once

#include <wx/defs.h>
#include <wx/string.h>

/// `localizedMessageBox` under the application's title.
int showAppMessageBox(const wxString& message, long style = wxOK);

/// Shows the message and ends the process with exit code 1. Nothing is saved.
[[noreturn]] void fatalError(const wxString& message);
