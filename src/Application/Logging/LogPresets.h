#pragma once

#include "Application/Desktops/LogPages.h"
#include "Application/Settings/UserLogPreset.h"
#include "Platform/Status.h"

class eLogMap;

/// The presets menu lists no more.
constexpr std::size_t kMaxLogPresets = 100;

/// An entry of the presets menu: a preset, or a submenu when it has children.
struct ePresetNode {
    wxString label;
    std::size_t preset = 0;
    std::vector<ePresetNode> children = {};
};

/// Sorts the presets into submenus at each "/" or "\" of their names.
std::vector<ePresetNode> buildPresetTree(const std::vector<eUserLogPreset>& presets);

/// Gives a user who has no presets those of the log map.
void adoptDefaultPresets(const eLogMap& map);

/// A channel that the map lacks leaves its slot empty.
void applyPreset(const eUserLogPreset& preset, eLogPage& page, const eLogMap& map);

/// Adds the page's channels to the user's presets. Refuses a name that is in use.
eStatus saveAsPreset(const wxString& name, const eLogPage& page, const eLogMap& map);
