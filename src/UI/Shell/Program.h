#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

class eLinkDriver;
class eWorkspaceUpdater;

/// One run of the program, from start-up to shut-down. Afterwards the program-wide objects are as they were before.
class eProgram {
public:
    eProgram();
    /// A main window that is still open goes without saving anything.
    ~eProgram();

    /// Shows the main window. False when the user cancels the choice of the model.
    bool start(const std::vector<wxString>& arguments);

private:
    std::unique_ptr<eWorkspaceUpdater> m_workspace;
    std::unique_ptr<eLinkDriver> m_link;
};
