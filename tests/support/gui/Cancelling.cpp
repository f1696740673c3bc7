/*
 * Answers modal dialogs through a wxWidgets hook, file choosers through a replaced function, and
 * pop-up menus through a poll of the event loop.
 */
#include "support/gui/Cancelling.h"

#include "UI/Widgets/FileChooser.h"
#include "support/gui/Waiting.h"

#include <wx/msgdlg.h>

#include <gtk/gtk.h>

eEverythingCancelled::eEverythingCancelled()
{
    // Registered after the scripted user, so asked first.
    Register();
    replaceFileDialog([this](const eFileRequest&) -> std::optional<eChosenFile> {
        ++count;
        return {};
    });
    // The poll can run once more after the destructor, so it holds its own share of the flag and
    // checks it before it touches the object.
    pollFromEventLoop([this, alive = m_alive] {
        if (!*alive)
            return true;
        if (GtkWidget* grab = gtk_grab_get_current(); grab && GTK_IS_MENU(grab)) {
            ++count;
            gtk_menu_shell_deactivate(GTK_MENU_SHELL(grab));
        }
        return false;
    });
}

eEverythingCancelled::~eEverythingCancelled()
{
    *m_alive = false;
    replaceFileDialog({});
}

// Any result other than `wxID_NONE` keeps wxWidgets from showing the dialog and becomes its
// answer.
int eEverythingCancelled::Enter(wxDialog* dialog)
{
    ++count;
    const auto* message = dynamic_cast<wxMessageDialog*>(dialog);
    return message && (message->GetMessageDialogStyle() & wxYES_NO) ? wxID_NO : wxID_CANCEL;
}
