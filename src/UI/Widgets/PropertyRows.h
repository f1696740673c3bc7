#pragma once

#include "Application/Settings/PropertyItem.h"

#include <wx/propgrid/propgrid.h>

#include <functional>
#include <memory>

// How each kind of record becomes a grid row, and how a row's value goes back into the record's variable.

/// The button of a channel row calls `openPicker`.
std::unique_ptr<wxPGProperty> makePropertyRow(const ePropertyItem& item, std::function<void()> openPicker);

/// The record's variable as its row holds it.
wxVariant rowValueOf(const ePropertyItem& item);

/// False for a channel name that no channel has, which stores nothing.
bool storeRowValue(const ePropertyItem& item, const wxVariant& value);

/// The variable of a channel row as an index into `g_logMap`, whichever form it holds; -1 for no channel.
int channelIndexOf(const ePropertyItem& item);
void storeChannelIndex(const ePropertyItem& item, int index);
