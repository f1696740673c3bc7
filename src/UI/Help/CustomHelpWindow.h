#pragma once

#include "Application/Help/HelpContents.h"

#include <wx/frame.h>
#include <wx/treebase.h>

class eHelpViewer;
class wxTreeCtrl;

/// "General Help": the table of contents beside a viewer.
class eCustomHelpWindow : public wxFrame {
public:
    explicit eCustomHelpWindow(wxWindow* parent);

    /// Selects and shows an item of the general help. One that the contents lack changes nothing.
    void showTopic(const wxString& topic);

    eHelpViewer& viewer() const { return *m_viewer; }

private:
    void OnTreeSelChanged(wxTreeEvent& event);

    void addEntries(const eHelpContents& entries, const wxTreeItemId& parent);

    wxTreeCtrl* m_tree;
    eHelpViewer* m_viewer;
    /// Depth first.
    std::vector<std::pair<wxTreeItemId, eHelpTopic>> m_pages;
};
