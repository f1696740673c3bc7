/*
 * Produces the files of a help book in memory as they are requested by name. The project file
 * leads to the table of contents, the contents lead to the pages, and a page's name is split back
 * into scope and item to find its text. The names that helpBookPage() builds and the way
 * readHelpBookFile() takes them apart therefore have to change together.
 */
#include "Application/Help/HelpBook.h"

#include "Application/Help/HelpManager.h"
#include "Application/Help/TrackdownDocument.h"

namespace {

constexpr const char* kContentsFile = "book.hhc";
constexpr const char* kPageExtension = ".htm";
/// The stand-in scope of a branch that has no page of its own; the item is its label.
constexpr const char* kHeadingScope = "-";

wxString asAttribute(const wxString& text)
{
    wxString escaped;
    for (const wchar_t c : text) {
        // Characters beyond the ASCII range become numeric references as well, so the list reads
        // the same in whatever encoding the viewer assumes.
        if (c == L'&' || c == L'"' || c == L'<' || c == L'>' || c > L'~')
            escaped << "&#" << static_cast<unsigned>(c) << ';';
        else
            escaped << c;
    }
    return '"' + escaped + '"';
}

wxString listOf(const eHelpContents& contents)
{
    wxString list = "<ul>\n";
    for (const eHelpContentsEntry& entry : contents) {
        // A branch without an item still needs a page to point to: "Log" becomes "-/Log.htm", from
        // which the label can be read back.
        const eHelpTopic topic =
            entry.topic.item.empty() ? eHelpTopic::inScope(kHeadingScope, entry.label) : entry.topic;
        list << R"(<li><object type="text/sitemap"><param name="Name" value=)" << asAttribute(entry.label)
             << R"(><param name="Local" value=)" << asAttribute(helpBookPage(topic)) << "></object>\n";
        if (!entry.children.empty())
            list << listOf(entry.children);
    }
    return list + "</ul>\n";
}

wxString tableOfContents()
{
    eHelpContents general;
    // The pages of the project tree are worth showing without the general ones.
    const wxString generalList = readGeneralHelpContents(general) ? listOf(general) : wxString();
    return generalList + listOf(projectTreeHelpContents());
}

} // namespace

wxString helpBookPage(const eHelpTopic& topic)
{
    return topic.scopeName() + '/' + topic.item + kPageExtension;
}

std::optional<wxString> readHelpBookFile(const wxString& name)
{
    if (name == kHelpBookProject) {
        return wxString::Format("Title=QYX\nContents file=%s\nDefault topic=%s\n", kContentsFile,
                                helpBookPage(eHelpTopic::inScope(kGeneralScopeName, kIntroductionItem)));
    }
    if (name == kContentsFile)
        return tableOfContents();

    wxString page;
    if (!name.EndsWith(kPageExtension, &page))
        return std::nullopt;
    wxString item;
    // Splitting at the first slash leaves further slashes to the item, so a heading's label may
    // contain them.
    const wxString scope = page.BeforeFirst('/', &item);
    // A heading's page is made of its label alone, without a look into the help files.
    return helpMarkupToHtml(scope == kHeadingScope ? "##" + item
                                                   : g_helpManager.getItemMarkup(eHelpTopic::inScope(scope, item)));
}
