#pragma once

#include <wx/string.h>

// Both follow $HOME and the XDG settings at each call, and have no trailing separator.

/// The user's documents folder; created when it does not exist yet.
wxString documentsFolder();

/// Where the user's programs keep their settings, usually ~/.config.
wxString userConfigFolder();
