/*
 * Keeps the list of log graph pages between one and kMaxLogPages entries, and supplies the default
 * channels of pages and user log groups. Both constructors leave at least one page, and append(),
 * remove() and move() return false without a change when a limit or an index forbids the call.
 */
#include "Application/Desktops/LogPages.h"

#include "Application/Desktops/Reorder.h"

namespace {

constexpr std::array kDefaultChannels{1, 2};

} // namespace

eLogPage::eLogPage(const wxString& pageName) : name(pageName)
{
    channels.fill(kEmptyLogSlot);
}

eLogPage eLogPage::withDefaultChannels(const wxString& pageName)
{
    eLogPage page(pageName);
    std::ranges::copy(kDefaultChannels, page.channels.begin());
    return page;
}

eLogPages::eLogPages()
{
    for (int n = 1; n <= kDefaultLogPages; ++n)
        m_pages.push_back(eLogPage::withDefaultChannels(wxString::Format("Graph %d", n)));
}

eLogPages::eLogPages(const std::vector<wxString>& names)
{
    for (const wxString& name : names)
        if (count() < kMaxLogPages)
            m_pages.push_back(eLogPage::withDefaultChannels(name));
    if (m_pages.empty())
        m_pages.push_back(eLogPage::withDefaultChannels("Graph 1"));
}

eLogPage& eLogPages::operator[](int index)
{
    // The clamp relies on there being a page, as its upper bound would otherwise be -1. With 12
    // pages, index 40 gives page 11.
    return m_pages[std::clamp(index, 0, count() - 1)];
}

const eLogPage& eLogPages::operator[](int index) const
{
    return m_pages[std::clamp(index, 0, count() - 1)];
}

bool eLogPages::append(const wxString& name)
{
    if (count() == kMaxLogPages)
        return false;
    // Unlike the pages that the constructors make, an appended one starts with every slot empty.
    m_pages.emplace_back(name);
    return true;
}

bool eLogPages::remove(int index)
{
    if (count() == 1 || !contains(index))
        return false;
    m_pages.erase(m_pages.begin() + index);
    return true;
}

bool eLogPages::move(int from, int to)
{
    if (from == to || !contains(from) || !contains(to))
        return false;
    moveItem(m_pages, from, to);
    return true;
}

eUserLogGroups defaultUserLogGroups()
{
    eUserLogGroups groups;
    groups.fill({kDefaultChannels.begin(), kDefaultChannels.end()});
    return groups;
}
