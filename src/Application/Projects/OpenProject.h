#pragma once

#include "Application/Projects/ProjectLoader.h"

// The life of the open project, `g_memoryMap`. A `version` is that of the definitions which the project is to have.
// Asking the user and writing to the ECU are left to the caller.

bool hasUnsavedChanges();

/// What `replaceOpenProject` would come to, found out on a scratch model.
eProjectLoad rehearseProject(const wxXmlDocument& document, int version);

/// Makes a rehearsed document, read from `path`, the open project, with an empty undo history.
eStatus replaceOpenProject(const wxXmlDocument& document, int version, const wxString& path);

/// Makes the defaults the open project, which then has no name.
eStatus startNewProject(int version);

/// Carries the open project over to another firmware's definitions. False, with nothing changed, when that fails or
/// the user, told of values that do not carry over, declines.
bool convertOpenProject(int version);

/// Writes a copy of the open project, named after the time, into the device's "QuickSave" folder.
eStatus saveQuickCopy();
