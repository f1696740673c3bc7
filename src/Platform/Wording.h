#pragma once

#include <wx/string.h>

/// The messages that this layer words itself. It sits below the UI texts, so the layer that holds them puts these into
/// the user's language through `setPlatformWording`; until then they are English.
enum class ePlatformText {
    FileNotSaved,
    FileNotCreated,
    FileNotOpened,
    FileNotRead,
    FileNotKeptAside,
    NotARegularFile,
    FileEndedEarly,
    FileTooBig,
    FolderNotCreated,
    ProgramNotStarted,
    PreferencesNotSaved,
    PortMissing,
    PortForbidden,
    PortBusy,
    PortUnusable,
};

/// Gives the printf format of a text in the user's language; it must keep the English placeholders.
using ePlatformWording = wxString (*)(ePlatformText text);

void setPlatformWording(ePlatformWording wording);
wxString platformFormat(ePlatformText text);

template <class... Args>
wxString formatPlatformText(ePlatformText text, const Args&... args)
{
    return wxString::Format(platformFormat(text), args...);
}
