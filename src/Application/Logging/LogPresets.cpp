/*
 * Builds the tree behind the presets menu and carries channel choices between a log page and the
 * named presets in `g_appConfig`. Presets hold channel names, which are looked up in the given map
 * when applied, so they do not depend on a map's channel indices.
 */
#include "Application/Logging/LogPresets.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/PageChannels.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Texts.h"

namespace {

/// Names come from a file, and the toolkit walks its menus by recursion.
constexpr int kMaxSubmenuDepth = 32;

std::vector<ePresetNode>& submenuOf(std::vector<ePresetNode>& menu, const wxString& label)
{
    // Ignores case, so "Fuel/A" and "fuel/B" share a submenu. A preset without children never
    // matches: "Fuel" and "Fuel/A" give two entries.
    const auto found = std::ranges::find_if(
        menu, [&](const ePresetNode& node) { return !node.children.empty() && node.label.IsSameAs(label, false); });
    return found != menu.end() ? found->children : menu.emplace_back(ePresetNode{label}).children;
}

} // namespace

std::vector<ePresetNode> buildPresetTree(const std::vector<eUserLogPreset>& presets)
{
    std::vector<ePresetNode> root;
    for (std::size_t preset = 0; preset < std::min(presets.size(), kMaxLogPresets); ++preset) {
        std::vector<ePresetNode>* menu = &root;
        wxString rest = presets[preset].name;
        for (int depth = 0; depth < kMaxSubmenuDepth; ++depth) {
            const std::size_t slash = rest.find_first_of("/\\");
            // A slash at either end of the rest splits nothing, so no label is empty: "Fuel/"
            // stays one entry, and "Fuel//A" becomes "/A" under "Fuel".
            if (slash == wxString::npos || slash == 0 || slash + 1 == rest.length())
                break;
            menu = &submenuOf(*menu, rest.Left(slash));
            rest.erase(0, slash + 1);
        }
        menu->push_back({rest, preset});
    }
    return root;
}

void adoptDefaultPresets(const eLogMap& map)
{
    if (!g_appConfig.userLogPresets.empty())
        return;
    for (const eUserLogPreset& preset : map.presets)
        g_appConfig.addUserLogPreset(preset);
}

void applyPreset(const eUserLogPreset& preset, eLogPage& page, const eLogMap& map)
{
    for (int slot = 0; slot < kLogPageSlots; ++slot) {
        const wxString& name = preset.channels[static_cast<std::size_t>(slot)];
        setSlotChannel(page, slot, name.empty() ? -1 : map.findIndex(name), map);
    }
}

eStatus saveAsPreset(const wxString& name, const eLogPage& page, const eLogMap& map)
{
    const std::vector<eUserLogPreset>& presets = g_appConfig.userLogPresets;
    // Compares with case, unlike the submenu labels.
    if (std::ranges::find(presets, name, &eUserLogPreset::name) != presets.end())
        return eStatus::failure(formatText(eText::PresetNameTaken, name));

    eUserLogPreset preset;
    preset.name = name;
    // An empty slot, a negative channel, is saved as an empty name, which `applyPreset` turns back
    // into -1.
    std::ranges::transform(channelsOf(page, map), preset.channels.begin(),
                           [&](int channel) { return channel < 0 ? wxString() : map.getEntry(channel).name; });
    g_appConfig.addUserLogPreset(preset);
    return {};
}
