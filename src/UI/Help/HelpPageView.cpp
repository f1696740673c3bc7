/*
 * Turns exported help markup into pages in the colours and fonts of the theme, and shows them.
 * styledHelpPage() works by replacing the exporter's fixed tags, so it depends on their exact
 * text. Clicked links are not followed here but queued as events for a handler.
 */
#include "UI/Help/HelpPageView.h"

#include "Application/Help/HelpManager.h"
#include "Application/Help/TrackdownHtmlExporter.h"
#include "UI/Widgets/Theme.h"

#include <wx/filename.h>

#include <array>

namespace {

constexpr int kPageMargin = 12;

wxString quoted(eTone tone)
{
    return '"' + themeColour(tone).GetAsString(wxC2S_HTML_SYNTAX) + '"';
}

wxString rowIn(eTone tone)
{
    return "<tr valign=\"top\" bgcolor=" + quoted(tone) + '>';
}

} // namespace

wxString styledHelpPage(wxString html)
{
    // Only the first body tag is replaced; the replacements below apply to every match.
    html.Replace("<body>",
                 "<body bgcolor=" + quoted(eTone::Surface) + " text=" + quoted(eTone::Text) +
                     " link=" + quoted(eTone::Accent) + '>',
                 false);
    // The table is filled with the border colour, which shows through the one-pixel gaps between
    // the cells as grid lines.
    html.Replace(helpTags::kTable,
                 "<table width=\"100%\" cellspacing=\"1\" cellpadding=\"5\" bgcolor=" + quoted(eTone::Border) + '>');
    html.Replace(helpTags::kBodyRow, rowIn(eTone::Surface));
    html.Replace(helpTags::kRed, "<font color=" + quoted(eTone::Danger) + '>');
    const wxString images = wxFileName::FileNameToURL(wxFileName::DirName(g_helpManager.imagesFolder()));
    // Image names are relative to the images folder, so "a.png" gets that folder's URL in front.
    html.Replace("<img src=\"", "<img src=\"" + images);
    return html;
}

void applyHelpFonts(wxHtmlWindow& window)
{
    // The markup's heading asks for the largest of the seven sizes, which by default is twice that of the text.
    const int text = themeFont().GetPointSize();
    // For a text size of 9 this gives 7, 8, 9, 10, 11, 13 and 15.
    const std::array sizes{text - 2, text - 1, text, text + 1, text + 2, text + 4, text + 6};
    window.SetFonts(themeFont().GetFaceName(), themeFont(eFontRole::Monospace).GetFaceName(), sizes.data());
    window.SetBorders(scaled(kPageMargin));
}

eHelpPageView::eHelpPageView(wxWindow* parent)
    : wxHtmlWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO | wxBORDER_NONE)
{
    applyHelpFonts(*this);
    SetBackgroundColour(themeColour(eTone::Surface));
}

void eHelpPageView::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    // Only the left button follows a link; one that comes without a mouse event is let through.
    if (link.GetEvent() && !link.GetEvent()->LeftUp())
        return;
    // Queued, because the handler replaces the cell that is being clicked.
    auto* event = new wxHtmlLinkEvent(GetId(), wxHtmlLinkInfo(link.GetHref()));
    // The queued event carries only the address, not the mouse event or the cell, which may be
    // gone by the time it is handled.
    event->SetEventObject(this);
    QueueEvent(event);
}
