#pragma once

#include <wx/string.h>

#include <array>

class wxXmlNode;

/// A named set of channels for one page of the log graph.
struct eUserLogPreset {
    static constexpr std::size_t kSlotCount = 16;

    wxString name;
    std::array<wxString, kSlotCount> channels; ///< channel names; empty for an unused slot

    bool operator==(const eUserLogPreset&) const = default;
};

/// Reads a "preset" element of the settings file or of a log map.
eUserLogPreset readSymbolList(const wxXmlNode& element);
