#pragma once

#include "Application/Settings/PropertyItem.h"

class eLogMap;

// A choice is a channel's user name with its index; -1 stands for no channel.

/// The channels that mean something to the user, sorted; `withNone` puts "<None>" first.
ePropertyChoices channelPickerChoices(const eLogMap& map, bool withNone);

/// Case-sensitive, by character code.
void sortChoicesByLabel(ePropertyChoices& choices);
