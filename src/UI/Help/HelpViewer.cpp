/*
 * Turns help topics and markup into pages and shows them under a toolbar. `showHelp` fetches a
 * topic's markup, `showPage` converts it and enters it in the history, and `showHtml` displays it.
 * Moving through the history and `showWelcome` go straight to `showHtml`, and so add nothing. The
 * history holds finished HTML, while `m_topic` keeps what `reloadTopic` fetches again when the
 * language or the files change.
 */
#include "UI/Help/HelpViewer.h"

#include "Application/Help/HelpManager.h"
#include "Application/Help/TrackdownDocument.h"
#include "Common/Texts.h"
#include "UI/Help/HelpPageView.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/ToolStrip.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/QyxFrame.h"

#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/sizer.h>

namespace {

constexpr int kToolbarMargin = 3;

eHelpTopic startTopic()
{
    return eHelpTopic::inScope(kGeneralScopeName, kIntroductionItem);
}

} // namespace

eHelpViewer::eHelpViewer(wxWindow* parent, std::function<void()> collapse)
    : wxPanel(parent), m_language(eHelpManager::language())
{
    SetBackgroundColour(themeColour(eTone::Panel));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(createToolbar(std::move(collapse)), wxSizerFlags().Expand());
    m_page = new eHelpPageView(this);
    column->Add(m_page, wxSizerFlags(1).Expand());
    SetSizer(column);

    m_page->Bind(wxEVT_HTML_LINK_CLICKED,
                 [this](wxHtmlLinkEvent& event) { followLink(event.GetLinkInfo().GetHref()); });
    m_page->Bind(wxEVT_RIGHT_UP, &eHelpViewer::OnContextMenu, this);
    // Mouse events do not travel up from the page to the panel, so each needs its own binding.
    Bind(wxEVT_RIGHT_UP, &eHelpViewer::OnContextMenu, this);
    // This event does travel up from the focused child, so the keys work wherever the focus is
    // within the viewer.
    Bind(wxEVT_CHAR_HOOK, &eHelpViewer::OnCharHook, this);
}

wxSizer* eHelpViewer::createToolbar(std::function<void()> collapse)
{
    m_tools = new eToolStrip(this);
    if (collapse)
        m_tools->addTool({"Expand/collapse", "collapseHelp", std::move(collapse)});
    else
        m_tools->addTool({"Home page", "home", [this] { showStartPage(); }});
    // The page comes back as it was converted then, even if the language has changed since.
    m_tools->addTool({"Move to previous page", "back", [this] { showHtml(m_history.goBack()); },
                      [this] { return m_history.canGoBack(); }});
    m_tools->addTool({"Move to next page", "forward", [this] { showHtml(m_history.goForward()); },
                      [this] { return m_history.canGoForward(); }});
    m_tools->updateTools();

    m_languageChoice = new wxChoice(this, wxID_ANY);
    // The position in this list serves as the language's number, both in `m_language` and in the
    // option.
    for (const eHelpLanguage& language : eHelpManager::languages())
        m_languageChoice->Append(language.name);
    m_languageChoice->SetSelection(m_language);
    m_languageChoice->Bind(wxEVT_CHOICE, &eHelpViewer::OnLanguageChoice, this);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_tools, wxSizerFlags(1).CentreVertical());
    row->Add(m_languageChoice, wxSizerFlags().CentreVertical().Border(wxALL, scaled(kToolbarMargin)));
    return row;
}

void eHelpViewer::showHelp(const eHelpTopic& topic)
{
    // A direct call of `showPage` leaves `m_topic` alone, so a later reload returns to this topic
    // and not to that markup.
    m_topic = topic;
    showPage(g_helpManager.getItemMarkup(topic));
}

void eHelpViewer::showPage(const wxString& markup)
{
    const wxString html = helpMarkupToHtml(markup);
    m_history.add(html);
    showHtml(html);
}

void eHelpViewer::showStartPage()
{
    showHelp(startTopic());
}

void eHelpViewer::showWelcome()
{
    // A page asked for before the first paint wins: the queued call finds the viewer no longer
    // blank.
    if (!m_isBlank)
        return;
    // Set here because `showHelp` is bypassed; without it a change of language could not reload
    // the start page.
    m_topic = startTopic();
    showHtml(helpMarkupToHtml(g_helpManager.getItemMarkup(*m_topic)));
}

void eHelpViewer::showHtml(const wxString& html)
{
    m_isBlank = false;
    m_page->showHtml(html);
    m_tools->updateTools();
}

void eHelpViewer::syncLanguageChoice()
{
    const int language = eHelpManager::language();
    // The new language is stored even as it is compared, so a repeated call ends here and does not
    // load the page twice.
    if (std::exchange(m_language, language) == language)
        return;
    m_languageChoice->SetSelection(language);
    reloadTopic();
}

void eHelpViewer::reloadTopic()
{
    // The reloaded page is handed to the history too. A viewer that has shown no topic stays as it
    // is.
    if (m_topic)
        showPage(g_helpManager.getItemMarkup(*m_topic));
}

void eHelpViewer::followLink(const wxString& link)
{
    // Help topics are tried first, then web addresses; any other link does nothing.
    if (const std::optional<eHelpTopic> topic = parseHelpLink(link))
        showHelp(*topic);
    else if (isWebLink(link))
        wxLaunchDefaultBrowser(link);
}

void eHelpViewer::OnLanguageChoice(wxCommandEvent& event)
{
    if (event.GetSelection() == m_language)
        return;
    // `m_language` is left to `syncLanguageChoice`: if it were updated here, that call would see
    // no change and keep the old page.
    g_appConfig.setOption(eOption::HelpLanguage, event.GetSelection());
    g_appConfig.save();
    g_childrenManager.refreshAllChildren(false);
    syncLanguageChoice();
    // For the other viewer.
    if (g_mainFrame)
        g_mainFrame->publish(eAppEvent::OptionsChanged);
}

void eHelpViewer::OnContextMenu(wxMouseEvent&)
{
    wxMenu menu;
    menu.Append(wxID_COPY, getText(eText::MenuCopy))->Enable(!m_page->SelectionToText().empty());
    menu.Append(wxID_SELECTALL, getText(eText::MenuSelectAll));
    // Dismissing the menu gives neither id, and nothing happens.
    const int picked = GetPopupMenuSelectionFromUser(menu);
    if (picked == wxID_COPY)
        m_page->copySelection();
    else if (picked == wxID_SELECTALL)
        m_page->SelectAll();
}

void eHelpViewer::OnCharHook(wxKeyEvent& event)
{
    // With Shift or Alt held as well, the key is passed on like any other that is not handled
    // here.
    const bool isCtrlAlone = event.GetModifiers() == wxMOD_CONTROL;
    if (isCtrlAlone && event.GetKeyCode() == 'C')
        m_page->copySelection();
    else if (isCtrlAlone && event.GetKeyCode() == 'A')
        m_page->SelectAll();
    else
        event.Skip();
}
