#pragma once

#include "Application/Settings/PropertyItem.h"

struct eFilteredChoices {
    ePropertyChoices listed;
    /// The position of the label that equals the filter, else of the first that begins with its first word, else 0.
    int bestMatch = 0;
};

/// The choices whose labels hold every word of the filter, in any case.
eFilteredChoices filterChoices(const ePropertyChoices& choices, const wxString& filter);
