/*
 * Lookups run through the items in order, so the first match counts when keys or labels repeat. A
 * value is either matched to one key or, for a list of bit flags, taken apart into the labels of
 * its set bits.
 */
#include "Application/Parameters/ParamList.h"

#include "Common/AppIdentity.h"

#include <algorithm>

namespace {

constexpr int kValueBits = 32;

wxString labelsOfBits(const std::vector<eParamListItem>& items, int value)
{
    wxString labels;
    for (const eParamListItem& item : items) {
        // An item with key 0 names the state in which no bit is set; without one, the value 0
        // gives an empty text.
        if (item.key == 0 && value == 0)
            return item.label;
        // The range check comes first because shifting by 32 or more, or by a negative count, is
        // undefined. The value 5 has bits 0 and 2 set and so selects keys 1 and 3.
        if (item.key < 1 || item.key > kValueBits || (static_cast<unsigned>(value) >> (item.key - 1) & 1U) == 0)
            continue;
        if (!labels.empty())
            labels += ',';
        labels += item.label;
    }
    return labels;
}

} // namespace

bool eParamListItem::isAvailable() const
{
    return existsOnRunningModel(glornOnly, fernlowOnly);
}

const eParamListItem* eParamList::find(int key) const
{
    const auto item = std::ranges::find(items, key, &eParamListItem::key);
    return item == items.end() ? nullptr : &*item;
}

bool eParamList::isKeyAvailable(int key) const
{
    const eParamListItem* item = find(key);
    return item && item->isAvailable();
}

int eParamList::getKeyByLabel(const wxString& label) const
{
    const auto item = std::ranges::find(items, label, &eParamListItem::label);
    return item == items.end() ? -1 : item->key;
}

wxString eParamList::getLabel(int value) const
{
    if (bitFlags)
        return labelsOfBits(items, value);
    const eParamListItem* item = find(value);
    return item ? item->label : wxString("Unknown");
}
