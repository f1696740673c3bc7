#pragma once

#include "Application/Help/HelpOutline.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

class eHelpDescriptionGrid;
class eHelpMarkupText;
class eHelpOutlineTree;
class eHelpPageView;
class wxTreeEvent;

/// "Help Editor": the tree of all help items, the markup and descriptions of the selected one, and its preview.
class eHelpEditor : public wxDialog {
public:
    /// `developerMode` adds the tools that upgrade the help and remove dead items.
    eHelpEditor(wxWindow* parent, bool developerMode);

    void select(const eHelpTopic& topic);

private:
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnTreeRightClick(wxTreeEvent& event);

    wxSizer* createToolbar(bool developerMode);
    wxSizer* createPanes();
    void populateTree();
    void loadEntry(std::optional<int> entry);
    void takeEdits();
    void showState();

    void saveSelected();
    /// Asks first. False when changes remain unsaved.
    bool saveAll();
    void revertSelected();
    void revertAll();
    void insertImage();
    void showSymbols();
    void removeDeadItems();

    eHelpOutline m_outline;
    std::optional<int> m_entry;
    /// What the panes show.
    eHelpDraft m_draft;
    eHelpOutlineTree* m_tree = nullptr;
    eHelpMarkupText* m_text = nullptr;
    eHelpDescriptionGrid* m_grid = nullptr;
    eHelpMarkupText* m_generated = nullptr;
    eHelpPageView* m_preview = nullptr;
    wxWeakRef<wxWindow> m_symbols;
};
