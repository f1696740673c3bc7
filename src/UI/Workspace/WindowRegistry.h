#pragma once

#include "UI/Workspace/ChildFrame.h"

#include <functional>
#include <map>

class eTreeNode;

/// What an opener is asked to make.
struct eWindowRequest : eWindowId {
    const eParamBlock* block = nullptr; ///< for variables, table and autotune windows
    /// The window stands for `block`: the tree finds and closes it by that.
    bool isBlockWindow = false;
};

/// Makes the window with `new`, or returns null to refuse.
using eWindowOpener = std::function<eChildFrame*(const eWindowRequest&)>;

/// How a feature's windows of one kind are made.
struct eWindowType {
    eWindowOpener opener;
    /// While it answers false, windows of the kind are neither made nor shown.
    std::function<bool()> isAvailable;
    /// Runs before a window of the kind is made or shown again: completes the request, or explains the refusal with
    /// `explainWindowRefusal` and answers false.
    std::function<bool(eWindowRequest&)> prepare;
    /// The window titles itself, and keeps its title.
    bool hasOwnTitle = false;
};
/// Runs a modal dialog for a node of the configuration tree.
using eDialogOpener = std::function<void(const eParamBlock&)>;

/// The window factory. Features say how their windows are made; titles, second names, finding an open window,
/// toggling, placement and the question on a locked desktop are handled here.
/// Whatever opens a window returns it, or null when it was refused or its feature is absent.
class eWindowRegistry {
public:
    void registerWindow(eWindowKind kind, eWindowType type);
    void registerWindow(eWindowKind kind, eWindowOpener opener, std::function<bool()> isAvailable = {});
    /// For wizard nodes whose "wndClass" is `windowClass`.
    void registerWizard(const wxString& windowClass, eDialogOpener opener);
    void registerUserFunctionEditor(eDialogOpener opener);
    void provideService(eWindowService service, std::function<void(eChildFrame&)> action);
    void clear();

    bool hasWindow(eWindowKind kind) const { return m_windows.contains(kind); }
    bool hasWizard(const wxString& windowClass) const { return m_wizards.contains(windowClass); }
    /// Whether a feature has said how the window or dialog of this leaf is made.
    bool hasOpener(const eTreeNode& node) const;
    bool isAvailable(eWindowKind kind) const;
    bool hasService(eWindowService service) const { return m_services.contains(service); }
    /// False when no feature provides the service.
    bool runService(eWindowService service, eChildFrame& window) const;

    /// Opens or activates a window: `open(eWindowId::scope())`. With `toggle`, the active one leaves the desktop.
    eChildFrame* open(const eWindowId& id, bool toggle = true);
    /// Takes the window off the active desktop, if it is there.
    void close(const eWindowId& id) const;
    /// Opens or activates a window that the desktops file does not keep, such as the undo list.
    eChildFrame* openUnlisted(const wxString& title, const std::function<eChildFrame*()>& make);

    /// Opens a leaf's window or dialog, or all that lies below a group. `secondName` is the top item's name.
    eChildFrame* openConfigItem(const eTreeNode& node, const wxString& secondName, bool openWizards,
                                bool toggle = true);
    /// Takes the windows of a node, and of all below it, off the active desktop.
    void closeConfigItem(const eTreeNode& node) const;

    /// Makes a window from its two names in the desktops file. It never starts a dialog.
    eChildFrame* openWindowByType(const wxString& tag, const wxString& secondName);

private:
    void openGroup(const eTreeNode& group, const wxString& secondName, bool openWizards);
    eChildFrame* openBlockWindow(const eParamBlock& block, const wxString& secondName, bool toggle);
    eChildFrame* create(const eWindowRequest& request);

    std::map<eWindowKind, eWindowType> m_windows;
    std::map<wxString, eDialogOpener> m_wizards;
    eDialogOpener m_userFunctionEditor;
    std::map<eWindowService, std::function<void(eChildFrame&)>> m_services;
};

extern eWindowRegistry g_windowRegistry;

/// Tells the user why a window cannot be opened, except while a desktops file is read, which skips such windows.
void explainWindowRefusal(const wxString& text);
/// False, with the reason told, when the running firmware lacks the block's table.
bool checkTableExists(const eParamBlock& block);

/// Brings a window to the active desktop and activates it; with `toggle`, the active one leaves the desktop instead.
/// False when the user keeps the desktop locked.
bool showChildWindow(eChildFrame& window, bool toggle);
