/*
 * Holds a help text as wide characters and hands it to the exporter for HTML, or searches it for
 * an include or for links. parseInclude() shortens the stored text, so a document that is still to
 * be shown should not be used for it.
 */
#include "Application/Help/TrackdownDocument.h"

#include "Application/Help/HelpItemText.h"
#include "Application/Help/HelpTopic.h"
#include "Application/Help/TrackdownHtmlExporter.h"
#include "Application/Help/TrackdownLink.h"

void eTrackdownDocument::setText(wxString markup, const wxString& substitution)
{
    // Happens before the conversion, so markup within the substitution takes effect too.
    if (!substitution.empty())
        markup.Replace(defaultsPlaceholder(1), substitution);
    m_markup = markup.ToStdWstring();
}

wxString eTrackdownDocument::toHtml() const
{
    return eTrackdownHtmlExporter(m_markup, m_rawHtml, showInternal).convert();
}

bool eTrackdownDocument::parseInclude(wxString& scope, wxString& item)
{
    constexpr std::wstring_view kDirective = L"&&include";

    scope.clear();
    item.clear();
    const std::size_t directive = m_markup.find(kDirective);
    if (directive == std::wstring::npos)
        return false;
    // Cut before the parentheses are checked, so the text is shortened even when the result is
    // false.
    m_markup.erase(0, directive + kDirective.size());

    const std::size_t open = m_markup.find(L'(');
    const std::size_t close = m_markup.find(L')');
    if (open == std::wstring::npos || close == std::wstring::npos)
        return false;
    // With ")" before "(" the result is still true, but scope and item stay empty; callers must
    // check them.
    if (open < close) {
        const eHelpLinkParts link(m_markup.substr(open + 1, close - open - 1));
        scope = link.scope;
        item = link.item;
    }
    return true;
}

std::vector<eTrackdownDocument::eSpan> eTrackdownDocument::findLinks() const
{
    const std::wstring_view markup = m_markup;
    std::vector<eSpan> links;
    for (std::size_t at = markup.find(L'['); at != std::wstring_view::npos; at = markup.find(L'[', at)) {
        const eTrackdownLink link(markup.substr(at));
        if (link.isValid())
            links.push_back({at, link.source.size()});
        // Skips the whole source, valid or not, so a bracket inside it starts no second link.
        at += link.source.size();
    }
    return links;
}

wxString helpMarkupToHtml(const wxString& markup)
{
    eTrackdownDocument document(true);
    document.setText(markup);
    return document.toHtml();
}
