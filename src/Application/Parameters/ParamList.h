#pragma once

#include <wx/string.h>

#include <vector>

struct eParamListItem {
    int key = 0;
    wxString label;
    bool fernlowOnly = false;
    bool glornOnly = false;

    /// Whether the item exists on the device model that the program runs for.
    bool isAvailable() const;
};

/// The named values of an enumerated variable or channel.
struct eParamList {
    wxString name;
    std::vector<eParamListItem> items;
    /// The list is written into the firmware's C header.
    bool isExported = true;
    /// Each key is a bit number counted from 1, and a value is a set of bits.
    bool bitFlags = false;

    bool empty() const { return items.empty(); }
    const eParamListItem* find(int key) const;
    bool isKeyAvailable(int key) const;

    /// -1 when no item has that label.
    int getKeyByLabel(const wxString& label) const;

    /// "Unknown" for a value that is no key. A set of bits gives their labels, joined by commas.
    wxString getLabel(int value) const;
};
