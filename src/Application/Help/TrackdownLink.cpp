/*
 * Cuts one link out of help markup and finds the text to show for it. The constructor splits the
 * markup into views of the caller's buffer, which must outlive the object. shownText() then
 * replaces an automatic text by a name from the config tree or, for one scope, from the tree's
 * help items.
 */
#include "Application/Help/TrackdownLink.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Help/HelpTopic.h"
#include "Application/ProjectTree/TreeIndex.h"
#include "Common/Trace.h"

namespace {

wxString withFirstLetter(const wxString& text, bool upperCase)
{
    return (upperCase ? text.Left(1).Upper() : text.Left(1).Lower()) + text.Mid(1);
}

std::optional<wxString> nameOfTreeItem(const eHelpLinkParts& link)
{
    const wxString scope = withFirstLetter(link.scope, true);
    if (const eTreeNode* node = g_configTree.findNode(scope, link.item, true))
        return node->name;
    if (scope == kMiscScopeName) {
        for (const eTreeHelpRef& item : listTreeHelpItems(g_logMap))
            if (item.name == link.item)
                return item.label;
    }
    return std::nullopt;
}

} // namespace

eTrackdownLink::eTrackdownLink(std::wstring_view markup)
{
    // Without a bracket or line feed the search gives npos, which the minimum turns into the
    // markup's end. For "[Auto](x)" this is 5, so the text is the four characters after the
    // bracket.
    std::size_t end = std::min(markup.find_first_of(L"]\n"), markup.size());
    text = markup.substr(1, end - 1);
    if (markup.substr(end).starts_with(L"](")) {
        const std::size_t start = end + 2;
        end = std::min(markup.find_first_of(L")\n", start), markup.size());
        target = markup.substr(start, end - start);
        isClosed = end < markup.size();
    }
    // A line feed that ends the target is taken into the source; one that ends the text is left to
    // the caller.
    const bool takesEnd = isClosed || markup.substr(end).starts_with(L']');
    source = markup.substr(0, takesEnd ? end + 1 : end);
}

wxString eTrackdownLink::shownText() const
{
    wxString typed(text.data(), text.size());
    if (typed.Lower() != "auto")
        return typed;

    std::optional<wxString> name = nameOfTreeItem(eHelpLinkParts(wxString(target.data(), target.size())));
    if (!name) {
        traceText("Broken link\n");
        return typed;
    }
    // Numbered siblings share one page.
    if (name->EndsWith("1"))
        name->Last() = '#';
    return withFirstLetter(*name, typed[0] != 'a');
}
