#pragma once

#include "Application/Projects/ProjectFile.h"

// These report their own failures. They answer false after one, and when the user cancels.

/// Asks for a name only when the project has none.
bool saveOpenProject();
bool saveOpenProjectAs(eProjectForm form);

/// Offers to save unsaved changes; true when the open project may now be dropped.
bool settleUnsavedChanges();

/// Where the file dialogs for projects start: beside the project's file, or else in the device's folder.
wxString projectFolder();
