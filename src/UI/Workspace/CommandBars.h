#pragma once

#include "Application/Desktops/Tabs.h"

#include <optional>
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
    struct eCommandState {
        bool enabled = true;
        bool checked = false;
    };
    /// What each of `m_items` was found to be in the last update, which its entry shows unless the user has ticked it.
    std::vector<eCommandState> m_itemStates;
    /// Which of `m_items` are check items: an update need not look into the entries, spread over the heap, to know.
    std::vector<bool> m_isCheckable;
    /// The states that the toolbar shows, which it can only look up by a walk through its tools.
    struct eToolState {
        eCommandId id;
        eCommandState shown;
        /// The index in `m_items` of the same command's menu entry.
        std::optional<std::size_t> item;
    };
    std::vector<eToolState> m_tools;
};
