#pragma once

#include "Application/Settings/PropertyItem.h"
#include "Application/UserLogic/UserCanStream.h"

class eLogMap;

ePropertyChoices canRateChoices();
ePropertyChoices canTimeoutChoices();
ePropertyChoices canDataTypeChoices();
/// The channels that a received message can feed, by guid and sorted.
ePropertyChoices canRxChannelChoices(const eLogMap& map);

/// "500h"
wxString canIdentifierText(const eUserCANMessage& message);
/// Identifier, DLC, default data, rate, extended and direction.
std::vector<wxString> describeCanMessage(const eUserCANMessage& message);
/// Channel of `g_logMap`, type, byte position, multiplier, divider and offset.
std::vector<wxString> describeCanItem(const eUserCANChannel& item);

/// The colour of a message's item, counted from its first.
eColour userCanItemColour(int position);
