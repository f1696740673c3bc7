/*
 * Works out the user's folders from the environment and the desktop's settings file, which is
 * itself looked up below the configuration folder. A setting that is not an absolute path gives
 * way to a default in the home folder.
 */
#include "Platform/UserFolders.h"

#include "Platform/Files.h"

#include <wx/tokenzr.h>
#include <wx/utils.h>

namespace {

/// The desktop's choice: a line XDG_DOCUMENTS_DIR="$HOME/name" or "/absolute/path". Empty when there is none.
wxString configuredDocumentsFolder()
{
    std::vector<std::uint8_t> bytes;
    if (!readFile(userConfigFolder() + "/user-dirs.dirs", bytes) || bytes.empty())
        return {};

    const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (const wxString& line : wxStringTokenize(text, "\n")) {
        wxString quoted;
        if (!line.Strip(wxString::leading).StartsWith("XDG_DOCUMENTS_DIR=\"", &quoted))
            continue;
        // With the home folder /home/u, the rest $HOME/Docs/" becomes $HOME/Docs/, then
        // /home/u/Docs/ and at last /home/u/Docs. A line without its closing quote gives an empty
        // folder and is passed over.
        wxString folder = quoted.BeforeLast('"');
        if (wxString rest; folder.StartsWith("$HOME", &rest))
            folder = wxGetHomeDir() + rest;
        // A lone "/" ends up empty here and so is not accepted either.
        while (folder.EndsWith("/"))
            folder.RemoveLast();
        if (folder.StartsWith("/"))
            return folder;
    }
    return {};
}

} // namespace

wxString documentsFolder()
{
    wxString folder = configuredDocumentsFolder();
    if (folder.empty())
        folder = wxGetHomeDir() + "/Documents";
    // If this fails, the first save into the folder says so.
    std::ignore = createFolder(folder);
    return folder;
}

wxString userConfigFolder()
{
    wxString folder;
    return wxGetEnv("XDG_CONFIG_HOME", &folder) && folder.StartsWith("/") ? folder : wxGetHomeDir() + "/.config";
}
