#pragma once

#include <wx/html/htmlwin.h>

/// A converted page in the colours of the theme, with its pictures taken from the help's images folder.
wxString styledHelpPage(wxString html);

/// Gives a window the help's type sizes and margins.
void applyHelpFonts(wxHtmlWindow& window);

/// Shows converted pages. It follows no link by itself: bind `wxEVT_HTML_LINK_CLICKED`.
class eHelpPageView : public wxHtmlWindow {
public:
    explicit eHelpPageView(wxWindow* parent);

    void showHtml(const wxString& html) { SetPage(styledHelpPage(html)); }
    void copySelection() { CopySelection(); }

private:
    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
};
