#pragma once

#include <wx/string.h>

#include <deque>

/// The pages that a viewer has shown, oldest first.
class eHelpHistory {
public:
    static constexpr std::size_t kMaxPages = 19;

    /// Makes the page the current one and the newest: those that lay ahead are forgotten.
    void add(const wxString& page);

    bool canGoBack() const { return m_index > 0; }
    bool canGoForward() const { return m_index + 1 < m_pages.size(); }
    /// Both return the page that is then the current one, and must be possible.
    const wxString& goBack() { return m_pages.at(--m_index); }
    const wxString& goForward() { return m_pages.at(++m_index); }

private:
    std::deque<wxString> m_pages;
    std::size_t m_index = 0;
};
