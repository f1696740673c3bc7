#pragma once

#include "Application/Settings/Options.h"

#include <wx/string.h>

#include <span>

/// An optional control strategy, whose branch of the project tree the user can hide.
struct eStrategy {
    const char* label;
    eOption option;
    const char* groupName;
};

std::span<const eStrategy> optionalStrategies();

/// False only for the exact group name of a strategy that is switched off.
bool isStrategyVisible(const wxString& groupName);
