#include "Common/Messages.h"

#include "Common/AppIdentity.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"

#include <cstdlib>

int showAppMessageBox(const wxString& message, long style)
{
    return localizedMessageBox(message, g_appTitle, style);
}

void fatalError(const wxString& message)
{
    userPrompts().showMessage({
        .text = getText(eText::FatalErrorPrefix) + message + "\n\n" + getText(eText::DownloadLatestSoftware),
        .caption = g_appTitle,
        .icon = eMessageIcon::Error,
        .okLabel = getText(eText::Quit),
    });
    userPrompts().exitProgram(EXIT_FAILURE);
    std::_Exit(EXIT_FAILURE);
}
