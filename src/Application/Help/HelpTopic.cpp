#include "Application/Help/HelpTopic.h"

#include "Application/Definitions/HelpName.h"

namespace {

constexpr std::string_view kHelpScheme = "help://";

} // namespace

eHelpTopic eHelpTopic::inScope(const wxString& scopeName, const wxString& item)
{
    return {helpScopeFile(scopeName), item};
}

wxString eHelpTopic::scopeName() const
{
    return scopeFile.AfterFirst('\\').BeforeLast('.');
}

wxString eHelpTopic::link() const
{
    // On the older model a link to its own scope still names the scope as the tree does, so that "Auto" finds the
    // tree item's name; it leads to that model's file all the same.
    return kHelpScheme.data() + sharedScopeName(scopeName()) + '/' + item;
}

eHelpLinkParts::eHelpLinkParts(const wxString& link)
{
    scope = link.Mid(kHelpScheme.size()).BeforeFirst('/', &item);
}

std::optional<eHelpTopic> parseHelpLink(const wxString& link)
{
    if (!link.StartsWith("help") || link.find('/', kHelpScheme.size()) == wxString::npos)
        return std::nullopt;
    const eHelpLinkParts parts(link);
    return eHelpTopic::inScope(parts.scope, parts.item);
}

bool isWebLink(const wxString& link)
{
    return link.StartsWith("http://") || link.StartsWith("https://");
}
