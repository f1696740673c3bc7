/*
 * Asks for a file to open or save, through the toolkit's dialog or the function in
 * `g_replacement`. A name to save under is first completed with the filter's extension and then
 * checked for an existing file; a refused replacement asks again. `askFileInWorkingFolder` goes
 * through `userPrompts()` and ties the question to the working directory.
 */
#include "UI/Widgets/FileChooser.h"

#include <wx/arrstr.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

namespace {

eFileDialogFunction g_replacement;

std::optional<eChosenFile> showFileDialog(const eFileRequest& request, wxWindow* parent)
{
    const long style = request.purpose == eFileRequest::Purpose::Save ? wxFD_SAVE : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(parent, request.title, request.folder, request.name,
                        request.filter.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : request.filter, style);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    return eChosenFile{dialog.GetPath(), dialog.GetFilterIndex()};
}

/// Adds the first extension of the chosen filter, unless the name fits the filter already.
wxString withExtension(const eChosenFile& file, const wxString& filter)
{
    const wxArrayString fields = wxSplit(filter, '|', '\0');
    // A filter alternates descriptions and patterns, so filter 1 has its patterns in field 3. An
    // empty filter has no such field, and the path stays as it is.
    const auto field = static_cast<std::size_t>(file.filterIndex) * 2 + 1;
    if (field >= fields.size())
        return file.path;
    const wxArrayString patterns = wxSplit(fields[field], ';', '\0');
    for (const wxString& pattern : patterns) {
        if (pattern == "*.*" || file.path.Lower().Matches(pattern.Lower()))
            return file.path;
    }
    // With "*.csv;*.txt", "run" becomes "run.csv", while "run.TXT" was already returned above, as
    // case is ignored.
    return patterns.empty() ? file.path : file.path + patterns[0].AfterLast('*');
}

bool mayReplace(const wxString& path, const wxString& caption)
{
    const wxString name = wxFileName(path).GetFullName();
    return userPrompts().showMessage({.text = '"' + name + "\" already exists. Do you want to replace it?",
                                      .caption = caption,
                                      .buttons = eButtons::YesNo,
                                      .icon = eMessageIcon::Warning,
                                      .defaultsToNo = true}) == eAnswer::Yes;
}

} // namespace

std::optional<wxString> chooseFile(const eFileRequest& request, wxWindow* parent)
{
    eFileRequest next = request;
    // Ends without a value once the user cancels.
    while (const auto file = g_replacement ? g_replacement(next) : showFileDialog(next, parent)) {
        if (request.purpose == eFileRequest::Purpose::Open)
            return file->path;
        // The toolkit's own question would be about the name without its extension.
        const wxString path = withExtension(*file, request.filter);
        if (!wxFileName::Exists(path) || mayReplace(path, request.title))
            return path;
        // The next round starts from the refused path, extension included, so the user only has to
        // alter the name.
        next.folder = wxFileName(path).GetPath();
        next.name = wxFileName(path).GetFullName();
    }
    return {};
}

std::optional<wxString> askFileInWorkingFolder(eFileRequest request)
{
    if (request.folder.empty())
        request.folder = wxGetCwd();
    std::optional<wxString> path = userPrompts().askFile(request);
    // Cancelling leaves the working directory unchanged.
    if (path)
        wxSetWorkingDirectory(wxFileName(*path).GetPath());
    return path;
}

void replaceFileDialog(eFileDialogFunction function)
{
    g_replacement = std::move(function);
}
