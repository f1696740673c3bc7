#pragma once

#include "Application/Desktops/Tabs.h"

#include <vector>

class wxFrame;
class wxMenu;
class wxMenuItem;
class wxToolBar;
enum class eCommandId;
enum class eMenu;

/// The main window's menu bar and toolbar, made from the commands that are installed. The frame owns the controls.
class eCommandBars {
public:
    static constexpr int kFirstDesktopId = 8363;

    eCommandBars(wxFrame& frame, wxToolBar& toolbar);

    /// Brings the enabled and checked states up to date.
    void update();
    void listDesktops(const std::vector<eTabItem>& tabs);

private:
    void buildMenuBar(wxFrame& frame);
    wxMenu* buildMenu(eMenu which);
    void buildToolbar();

    wxToolBar& m_toolbar;
    wxMenu* m_desktopMenu = nullptr;
    std::vector<std::pair<eCommandId, wxMenuItem*>> m_items;
    /// The states that the toolbar shows, which it can only look up by a walk through its tools.
    struct eToolState {
        eCommandId id;
        bool enabled = true;
        bool checked = false;
    };
    std::vector<eToolState> m_tools;
};
