#pragma once

#include "Application/Help/HelpHistory.h"
#include "Application/Help/HelpTopic.h"

#include <wx/panel.h>

#include <functional>

class eHelpPageView;
class eToolStrip;
class wxChoice;

/// Shows help pages, with tools for the history and the help language.
class eHelpViewer : public wxPanel {
public:
    /// With `collapse` the first tool calls that; without, it leads to the start page.
    explicit eHelpViewer(wxWindow* parent, std::function<void()> collapse = {});

    void showHelp(const eHelpTopic& topic);
    /// Shows markup that is in no file.
    void showPage(const wxString& markup);
    void showStartPage();
    /// Fills a viewer that has shown nothing yet with the start page, which stays out of the history.
    void showWelcome();

    /// Follows the option, and shows the last topic again if that has changed the language.
    void syncLanguageChoice();
    /// Shows the last topic as the files now have it.
    void reloadTopic();

    eHelpPageView& page() const { return *m_page; }

private:
    void OnLanguageChoice(wxCommandEvent& event);
    void OnContextMenu(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxSizer* createToolbar(std::function<void()> collapse);
    void showHtml(const wxString& html);
    void followLink(const wxString& link);

    eToolStrip* m_tools = nullptr;
    wxChoice* m_languageChoice = nullptr;
    eHelpPageView* m_page = nullptr;
    eHelpHistory m_history;
    /// The last page that came from a file; moving through the history does not change it.
    std::optional<eHelpTopic> m_topic;
    int m_language;
    bool m_isBlank = true;
};
