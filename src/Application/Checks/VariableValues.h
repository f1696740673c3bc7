#pragma once

#include "Application/Settings/PropertyItem.h"

class eMemoryMapEntry;

// How a variable's value is shown to the user and read back. Numbers are in the user's units.

enum class eValueKind { None, Choice, CheckBox, Password, Text, Fractional, Hexadecimal, Integer };

/// `None` for what cannot be edited as one value, such as a structure.
eValueKind valueKindOf(const eMemoryMapEntry& variable);
bool isNumberKind(eValueKind kind);

/// 0 unless the variable is fractional.
int displayDecimals(const eMemoryMapEntry& variable);
eNumberRange displayRange(const eMemoryMapEntry& variable);
/// The key of a choice, and 0 or 1 for a check box.
double displayNumber(const eMemoryMapEntry& variable);
/// "14.70 AFR", "7E0"; empty for a variable that is no number.
wxString numberText(const eMemoryMapEntry& variable);

/// What the variable stores when the user enters `number`, which is first brought within its limits.
int rawValueFor(const eMemoryMapEntry& variable, double number);
/// So many steps away from `number`, and further where those would round back to the value that is stored.
double steppedNumber(const eMemoryMapEntry& variable, double number, int steps);
/// Whether a number for this variable can begin with that character.
bool canStartNumber(const eMemoryMapEntry& variable, wxUniChar character);

/// Every character as it is stored, where `getStringValue` blanks some.
wxString exactText(const eMemoryMapEntry& variable);
