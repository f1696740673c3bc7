/*
 * Keeps pairs of name ending and opener, and hands a file to the first pair whose ending fits its
 * name.
 */
#include "UI/Workspace/FileTypes.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"

#include <wx/filename.h>

#include <algorithm>

eFileTypes g_fileTypes;

void eFileTypes::install(const std::vector<wxString>& extensions, const Opener& opener)
{
    for (const wxString& extension : extensions)
        m_openers.emplace_back(extension.Lower(), opener);
}

void eFileTypes::open(const wxString& path) const
{
    const wxString name = path.Lower();
    // Installation order decides between endings: with ".gz" installed before ".tar.gz", the file
    // "a.tar.gz" goes to the opener of ".gz".
    const auto type = std::ranges::find_if(m_openers, [&](const auto& entry) { return name.EndsWith(entry.first); });
    if (!wxFileName::FileExists(path))
        showError(formatText(eText::FileNotOpened, path));
    else if (type == m_openers.end())
        showError(formatText(eText::FileTypeUnknown, path));
    else
        type->second(path);
}

void eFileTypes::clear()
{
    m_openers.clear();
}
