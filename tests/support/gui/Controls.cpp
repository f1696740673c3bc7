/*
 * Finds controls by their visible text and works them with simulated input, going down to GTK for
 * tool positions and open menus. A pop-up menu blocks its opener, so a poll registered beforehand
 * reads the entries, picks one and closes the menu from inside that nested loop. A target that
 * cannot be found throws or fails the test.
 */
#include "support/gui/Controls.h"

#include "UI/Widgets/ToolStrip.h"
#include "support/gui/Input.h"
#include "support/gui/Waiting.h"

#include <wx/anybutton.h>
#include <wx/toolbar.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>

namespace {

std::vector<GtkWidget*> childrenOf(GtkWidget* container)
{
    std::vector<GtkWidget*> children;
    GList* list = gtk_container_get_children(GTK_CONTAINER(container));
    for (const GList* link = list; link; link = link->next)
        children.push_back(GTK_WIDGET(link->data));
    // Frees the list alone; the widgets still belong to the container.
    g_list_free(list);
    return children;
}

wxPoint middleOfTool(wxToolBar& toolbar, int position)
{
    GtkWidget* bar = toolbar.GetHandle();
    // The window's handle can be a container around the GTK toolbar, in which case the bar is its
    // child.
    if (!GTK_IS_TOOLBAR(bar))
        bar = gtk_bin_get_child(GTK_BIN(bar));
    GtkWidget* tool = GTK_WIDGET(gtk_toolbar_get_nth_item(GTK_TOOLBAR(bar), position));
    wxPoint middle;
    // Translated to the toolbar's handle, the origin for the click: a tool of 32 by 24 pixels is
    // hit 16 right and 12 below its own corner.
    gtk_widget_translate_coordinates(tool, toolbar.GetHandle(), gtk_widget_get_allocated_width(tool) / 2,
                                     gtk_widget_get_allocated_height(tool) / 2, &middle.x, &middle.y);
    return middle;
}

// "Save (Ctrl+S)" becomes "Save"; a tooltip without " (" stays whole.
wxString withoutShortcut(const wxString& tooltip)
{
    return tooltip.substr(0, tooltip.find(" ("));
}

struct eMenuEntry {
    wxString path;
    GtkWidget* item;
};

// Walks submenus depth first and joins the labels with a bar: "Open" under "File" is listed as
// "File|Open". The submenu's own entry is not listed, as there is nothing to activate.
void collectEntries(GtkWidget* menu, const wxString& prefix, std::vector<eMenuEntry>& entries)
{
    for (GtkWidget* item : childrenOf(menu)) {
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(item));
        // Separators carry no label and are left out.
        if (!label || !GTK_IS_LABEL(label))
            continue;
        const wxString path = prefix + wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(label))).Strip(wxString::both);
        if (GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(item)))
            collectEntries(submenu, path + '|', entries);
        else
            entries.push_back({path, item});
    }
}

/// `choose` returns the item to activate, or null to close the menu.
void withPopup(const std::function<void()>& open,
               const std::function<GtkWidget*(const std::vector<eMenuEntry>&)>& choose)
{
    // A pop-up menu runs an event loop of its own, so `open` returns only when the menu has closed.
    const auto isDone = std::make_shared<bool>(false);
    // After a timeout this poll may still be registered when the function has returned. The shared
    // flag, which is set at the end, stops it before it uses `choose`, held by reference.
    pollFromEventLoop([isDone, &choose] {
        GtkWidget* menu = gtk_grab_get_current();
        // False asks for another poll, until a menu holds the grab.
        if (*isDone || !menu || !GTK_IS_MENU(menu))
            return *isDone;
        std::vector<eMenuEntry> entries;
        collectEntries(menu, {}, entries);
        *isDone = true;
        // The flag is already set, so a poll that comes again while the chosen command runs an
        // event loop of its own ends at once.
        if (GtkWidget* item = choose(entries))
            gtk_menu_shell_activate_item(GTK_MENU_SHELL(gtk_widget_get_parent(item)), item, TRUE);
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
        return true;
    });
    open();
    // The check passes straight away if the menu was handled inside `open`; otherwise it may still
    // appear within five seconds.
    EXPECT_TRUE(waitUntil([&] { return *isDone; }, std::chrono::seconds(5))) << "no menu popped up";
    *isDone = true;
    settle();
}

} // namespace

// "&Open\tCtrl+O" becomes "Open".
wxString plainLabel(const wxString& label)
{
    return wxStripMenuCodes(label).Strip(wxString::both);
}

void clickButton(wxWindow& root, const wxString& label)
{
    click(find<wxAnyButton>(root, label));
}

void clickTool(wxWindow& root, const wxString& label)
{
    settle();
    for (eToolStrip* strip : findAll<eToolStrip>(root)) {
        // Brings the strip up to date before its layout is read. An empty rectangle means that
        // this strip does not have the tool, and the search goes on to the next strip and then to
        // the toolbars.
        strip->updateTools();
        if (const wxRect tool = strip->toolRect(label); !tool.IsEmpty()) {
            click(*strip, tool.GetPosition() + tool.GetSize() / 2);
            return;
        }
    }
    for (wxToolBar* toolbar : findAll<wxToolBar>(root)) {
        for (int position = 0; position < static_cast<int>(toolbar->GetToolsCount()); ++position) {
            const wxToolBarToolBase* tool = toolbar->GetToolByPos(position);
            // A tool without a label is still found by its tooltip.
            if (plainLabel(tool->GetLabel()) == label || withoutShortcut(tool->GetShortHelp()) == label) {
                click(*toolbar, middleOfTool(*toolbar, position));
                return;
            }
        }
    }
    throw std::runtime_error("no such tool: " + label.utf8_string());
}

void fillIn(wxWindow& field, const wxString& text)
{
    focus(field);
    press("Ctrl+A");
    // Deletes the old text explicitly: with an empty `text` nothing is typed, and the selection
    // alone would leave the field as it was.
    press("Backspace");
    type(text);
}

void pickFromPopup(const std::function<void()>& open, const wxString& path)
{
    withPopup(open, [&](const std::vector<eMenuEntry>& entries) -> GtkWidget* {
        const auto entry = std::ranges::find(entries, path, &eMenuEntry::path);
        // The whole path must match. An absent or disabled entry fails the test, and the null
        // closes the menu so that the run is not left hanging in it.
        if (entry != entries.end() && gtk_widget_get_sensitive(entry->item))
            return entry->item;
        ADD_FAILURE() << "the menu has no enabled entry " << path.utf8_string();
        return nullptr;
    });
}

void pickFromContextMenu(wxWindow& window, wxPoint at, const wxString& path)
{
    pickFromPopup([&] { rightClick(window, at); }, path);
}

std::vector<std::string> readPopup(const std::function<void()>& open)
{
    std::vector<std::string> paths;
    withPopup(open, [&](const std::vector<eMenuEntry>& entries) -> GtkWidget* {
        for (const auto& [path, item] : entries)
            paths.push_back((gtk_widget_get_sensitive(item) ? path : '[' + path + ']').utf8_string());
        return nullptr;
    });
    return paths;
}
