#pragma once

#include <wx/string.h>

// The flows that replace the open project. They ask whatever must be asked, and report their own failures.

enum class eProjectOrigin {
    UsersFile,
    /// Saving asks for a name, so that the starter project stays as it is.
    BaseMap,
};

/// Chooses the definition by the file's version, or takes that of a connected ECU and writes the project to it.
void openProjectFile(const wxString& path, eProjectOrigin origin = eProjectOrigin::UsersFile);

void newProject();
