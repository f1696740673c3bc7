#pragma once

#include <wx/string.h>

#include <array>
#include <vector>

constexpr int kMaxLogPages = 20;
constexpr int kDefaultLogPages = 12;
constexpr int kLogPageSlots = 16;
constexpr int kEmptyLogSlot = -1;
constexpr int kUserLogGroupCount = 3;

struct eLogPage {
    wxString name;
    std::array<int, kLogPageSlots> channels; ///< channel guids, or kEmptyLogSlot

    /// A page with no channel.
    explicit eLogPage(const wxString& pageName);
    /// A page as a new installation has it.
    static eLogPage withDefaultChannels(const wxString& pageName);

    bool operator==(const eLogPage&) const = default;
};

/// The pages that all log graph windows share; there is always at least one.
class eLogPages {
public:
    eLogPages();
    explicit eLogPages(const std::vector<wxString>& names);

    int count() const { return static_cast<int>(m_pages.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    /// An index out of range gives the nearest page.
    eLogPage& operator[](int index);
    const eLogPage& operator[](int index) const;

    bool append(const wxString& name);
    bool remove(int index);
    bool move(int from, int to);

    bool operator==(const eLogPages&) const = default;

private:
    std::vector<eLogPage> m_pages;
};

struct eLogPageChange {
    enum class eKind { Added, Removed, Moved, Renamed };

    eKind kind;
    int index; ///< the page; for a move, where it was
    int to;    ///< for a move, where it is now
    int count; ///< pages after the change
};

/// The channel numbers of the log groups "Custom 1" to "Custom 3".
using eUserLogGroups = std::array<std::vector<int>, kUserLogGroupCount>;

eUserLogGroups defaultUserLogGroups();
