/*
 * Appends a page after dropping those ahead, and discards the oldest beyond 19.
 */
#include "Application/Help/HelpHistory.h"

void eHelpHistory::add(const wxString& page)
{
    if (canGoForward())
        m_pages.resize(m_index + 1);
    m_pages.push_back(page);
    if (m_pages.size() > kMaxPages)
        m_pages.pop_front();
    m_index = m_pages.size() - 1;
}
