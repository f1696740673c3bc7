#pragma once

#include "Platform/Status.h"

#include <wx/string.h>

class eChildrenManager;

/// A template carries the tune display's tiles too, and opens on its first desktop.
enum class eLayoutFile { Desktops, Template };

/// The desktops file and the templates, read into and written from the register of windows.
eStatus loadDesktopLayout(eChildrenManager& windows, const wxString& path, eLayoutFile kind);
eStatus saveDesktopLayout(eChildrenManager& windows, const wxString& path, eLayoutFile kind);
