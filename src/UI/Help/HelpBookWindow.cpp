/*
 * Presents the help through the toolkit's own book window, which reads its pages from a private
 * URL scheme. A file handler answers that scheme with styled pages, and must be registered as long
 * as the book window exists. Clicked help links are translated into locations of the same scheme,
 * while web links go to the browser.
 */
#include "UI/Help/HelpBookWindow.h"

#include "Application/Help/HelpBook.h"
#include "Common/Texts.h"
#include "UI/Help/HelpPageView.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/filesys.h>
#include <wx/html/helpwnd.h>
#include <wx/splitter.h>
#include <wx/sstream.h>

namespace {

const wxSize kWindowSize(980, 680);
constexpr int kContentsWidth = 290;
constexpr const char* kScheme = "helpbook:";

/// Serves the book's files to the toolkit.
class eBookFiles : public wxFileSystemHandler {
public:
    bool CanOpen(const wxString& location) override { return location.StartsWith(kScheme); }

    wxFSFile* OpenFile(wxFileSystem&, const wxString& location) override
    {
        // For "helpbook:a.htm" the part after the first colon, "a.htm", is read. A null result
        // tells the toolkit that there is no such file.
        const std::optional<wxString> text = readHelpBookFile(location.AfterFirst(':'));
        if (!text)
            return nullptr;
        return new wxFSFile(new wxStringInputStream(styledHelpPage(*text)), location, "text/html; charset=utf-8", {},
                            wxDateTime::Now());
    }
};

wxString locationOf(const eHelpTopic& topic)
{
    return kScheme + helpBookPage(topic);
}

} // namespace

eHelpBookWindow::eHelpBookWindow(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, getText(eText::Help), wxDefaultPosition, scaled(kWindowSize)),
      m_files(std::make_unique<eBookFiles>()),
      m_book(new wxHtmlHelpWindow)
{
    setWindowIcons(*this, g_iconRegistry.getBundle("help"));
    letEscapeClose(*this);
    // Must precede AddBook, which already opens the project file through this handler.
    wxFileSystem::AddHandler(m_files.get());
    m_book->GetData()->AddBook(wxString(kScheme) + kHelpBookProject);
    m_book->Create(this, wxID_ANY, wxDefaultPosition, GetClientSize(), wxTAB_TRAVERSAL | wxBORDER_NONE,
                   wxHF_CONTENTS | wxHF_SEARCH | wxHF_MERGE_BOOKS | wxHF_ICONS_FOLDER);
    m_book->GetSplitterWindow()->SetSashPosition(scaled(kContentsWidth));
    // The splitter uses this stored position when the contents panel is shown again, so both are
    // set.
    m_book->GetCfgData().sashpos = scaled(kContentsWidth);
    applyHelpFonts(*m_book->GetHtmlWindow());
    m_book->GetHtmlWindow()->Bind(wxEVT_HTML_LINK_CLICKED, &eHelpBookWindow::OnLinkClicked, this);
    CentreOnScreen();
}

eHelpBookWindow::~eHelpBookWindow()
{
    // The base class would destroy the children only after m_files is gone, so they go first.
    // RemoveHandler then takes the handler off the global list without deleting it; m_files does
    // that.
    DestroyChildren();
    wxFileSystem::RemoveHandler(m_files.get());
}

void eHelpBookWindow::showTopic(const wxString& topic)
{
    m_book->DisplayContents();
    if (topic == "Pinout")
        m_book->GetHtmlWindow()->LoadPage(locationOf(eHelpTopic::inScope(kGeneralScopeName, kPinoutItem)));
}

void eHelpBookWindow::OnLinkClicked(wxHtmlLinkEvent& event)
{
    const wxString link = event.GetLinkInfo().GetHref();
    // The page is loaded after the event, since loading replaces the content that holds the
    // clicked link. The location is worked out beforehand, as the topic is local. The event is not
    // skipped, so the html window does not follow the link itself.
    if (const std::optional<eHelpTopic> topic = parseHelpLink(link))
        CallAfter([this, location = locationOf(*topic)] { m_book->GetHtmlWindow()->LoadPage(location); });
    else if (isWebLink(link))
        wxLaunchDefaultBrowser(link);
}
