#pragma once

#include <wx/frame.h>

#include <memory>

class wxFileSystemHandler;
class wxHtmlHelpWindow;
class wxHtmlLinkEvent;

/// The whole help as one book, with contents and full-text search.
class eHelpBookWindow : public wxFrame {
public:
    explicit eHelpBookWindow(wxWindow* parent);
    ~eHelpBookWindow() override;

    /// "Pinout" shows the device's connectors, and every other topic the contents.
    void showTopic(const wxString& topic);

private:
    void OnLinkClicked(wxHtmlLinkEvent& event);

    std::unique_ptr<wxFileSystemHandler> m_files;
    wxHtmlHelpWindow* m_book;
};
