#pragma once

#include "Application/UserLogic/UserCanStream.h"

#include <optional>

class wxWindow;

// Modal dialogs; Cancel gives no value.

std::optional<eUserCANMessage> editCanMessage(wxWindow* parent, eUserCANMessage message);
std::optional<eUserCANChannel> editCanChannel(wxWindow* parent, eUserCANChannel item, bool isRx);
