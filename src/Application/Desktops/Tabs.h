#pragma once

#include <wx/string.h>

constexpr int kMaxTabs = 20;

struct eTabItem {
    wxString name;
    bool locked = false;

    bool operator==(const eTabItem&) const = default;
};

/// Hears what the user does to a tab strip.
class eTabChanged {
public:
    virtual ~eTabChanged() = default;

    virtual void setActiveTab(int index, bool storeCurrent) = 0;
    virtual void tabMoved(int /*from*/, int /*to*/) {}
    virtual void tabAdded(int /*index*/) {}
    /// No `setActiveTab` follows, even when the selection had to move.
    virtual void tabDeleted(int /*index*/) {}
    virtual void tabRenamed(int /*index*/, const wxString& /*name*/) {}
};
