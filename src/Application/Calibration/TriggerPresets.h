#pragma once

#include "Platform/Status.h"

#include <array>
#include <vector>

class eMemoryMap;
class eParamBlock;
class wxXmlDocument;

struct eTriggerPreset {
    wxString name;
    wxString path;
};

/// The files in a folder and below, sorted by name: the ECU remembers a choice by its position.
std::vector<eTriggerPreset> listTriggerPresets(const wxString& folder);

/// Tries the path, and then the path with a "b" after it.
eStatus loadTriggerPreset(const wxString& path, wxXmlDocument& document);

/// What a preset says about itself. A document that was not loaded has the defaults.
struct eTriggerSettings {
    explicit eTriggerSettings(const wxXmlDocument& document);

    wxString comment;
    bool hasVvti = true;
    bool hasCam2 = true;
};

/// In the order of the summary.
enum class eTriggerGroup {
    Primary,
    Secondary,
    Cam2,
    FiringOrder,
    IgnitionOutputs,
    CoilDwell,
    InjectorPhase,
    VvtiOffsets
};

/// Which groups of settings to take from a preset.
struct eTriggerGroups {
    bool& operator[](eTriggerGroup group) { return isTicked[static_cast<std::size_t>(group)]; }

    std::array<bool, 8> isTicked{true, true, true, true, true, true, true, true};
};

/// Copies the groups as one undo step; what the preset lacks of them takes its default. Returns the summary.
wxString applyTriggerPreset(eMemoryMap& map, const eParamBlock& block, const wxXmlDocument& preset, int presetIndex,
                            eTriggerGroups groups);
