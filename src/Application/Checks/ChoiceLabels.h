#pragma once

#include "Application/Settings/PropertyItem.h"

class eMemoryMap;
class eMemoryMapEntry;

/// Definitions name the newer model's connector pins; on the older model six of them lie elsewhere.
wxString relabelPinForModel(const wxString& label);

/// A list's label as the user sees it: with the running model's pin, and the user's name for the function or channel.
wxString choiceLabel(const eMemoryMap& map, const wxString& listName, const wxString& label);

/// What an enumerated variable can be set to on the running model, in list order and under those labels; last, the
/// value it holds, marked unknown, when that is none of them.
ePropertyChoices variableChoices(const eMemoryMap& map, const eMemoryMapEntry& variable);
