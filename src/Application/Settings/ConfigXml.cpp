/*
 * Translates the preferences and key bindings to and from the XML of the configuration file. A
 * table pairs each key with the member it fills, and both reading and writing walk it, so one new
 * row covers both directions. Reading changes only what the file mentions, and then brings the
 * numbers into range in a final step. Writing puts out settings, key bindings, log presets and
 * quick-tune tiles in turn.
 */
#include "Application/Settings/ConfigXml.h"

#include "Application/Settings/AppConfig.h"
#include "Application/Settings/KeyMap.h"
#include "Common/Numbers.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <algorithm>
#include <variant>

namespace {

// Ties a key of the file to a member of the configuration. The variant keeps the member's type, so
// switches and numbers share one table.
struct eSetting {
    const char* key;
    std::variant<bool eAppConfig::*, int eAppConfig::*> member;
};

constexpr const char* kColourSchemeKey = "colorScheme";
constexpr const char* kDarkModeKey = "isDarkMode";

/// In the order of the file, where they follow the colour scheme.
constexpr auto kSettings = std::to_array<eSetting>({
    {"loadOnYAxis", &eAppConfig::loadOnYAxis},
    {"onlyTableOnOpen", &eAppConfig::onlyTableOnOpen},
    {"squareTables", &eAppConfig::squareTables},
    {"language", &eAppConfig::language},
    {"windowsSnap", &eAppConfig::windowsSnap},
    {"panelAutohide", &eAppConfig::panelAutohide},
    {"panelSize", &eAppConfig::panelSize},
    {"tablesApperance", &eAppConfig::tablesApperance},
    {"tablesDefaultSize", &eAppConfig::tablesDefaultSize},
    {"helpPanelWidth", &eAppConfig::helpPanelWidth},
    {"helpPanelShow", &eAppConfig::helpPanelShow},
    {kDarkModeKey, &eAppConfig::isDarkMode},
    {"displayAFRGauge", &eAppConfig::displayAFRGauge},
});

constexpr int kMinHelpPanelWidth = 31; // just wider than the collapsed panel
constexpr int kMaxHelpPanelWidth = 4096;
constexpr int kBiggestSizeClass = 2;
constexpr int kLastGaugeType = 2;
constexpr int kMaxGuid = 999;

// Empty when the text is not a number; the callers then leave the setting as it was.
std::optional<int> readNumber(const wxXmlNode* element, const char* key)
{
    return parseInt(getXmlAttribute(element, key));
}

wxString decimal(int number)
{
    return wxString::Format("%d", number);
}

// Ordinary settings come through here too, as they share the element name "config". Only an
// element with both a name and a numeric key is a binding; a missing modifier counts as not
// pressed.
void readKeyBinding(const wxXmlNode* element, eKeyMap& keyMap)
{
    const wxString name = getXmlAttribute(element, "name");
    const std::optional<int> keyCode = readNumber(element, "key");
    const auto flag = [element](const char* key) { return getXmlAttributeInt(element, key, 0) != 0; };
    if (!name.empty() && keyCode)
        keyMap.setBinding(name, {*keyCode, flag("isCtrl"), flag("isAlt"), flag("isShift")});
}

void readSettings(const wxXmlNode* element, eAppConfig& config)
{
    // The number is cast unchecked because an unknown scheme is kept, and buildGradient has a
    // default for it.
    if (const auto scheme = readNumber(element, kColourSchemeKey))
        config.buildColourScheme(static_cast<eColourScheme>(*scheme));
    // Every key is tried on every element, so one element may carry one setting or several. For a
    // switch, any number but 0 turns it on.
    for (const eSetting& setting : kSettings)
        if (const auto value = readNumber(element, setting.key))
            std::visit([&](auto member) { config.*member = *value; }, setting.member);
    for (const eAppOption& option : config.options())
        if (const auto value = readNumber(element, option.key))
            config.setOption(option.id, *value);
    // The stored mode takes force here, while loading. Finding the key also proves that the file
    // knows dark mode, so the notice is withdrawn.
    if (readNumber(element, kDarkModeKey)) {
        config.darkModeActive = config.isDarkMode;
        config.darkModeNoticePending = false;
    }
}

void readUserLogPresets(const wxXmlNode* element, eAppConfig& config)
{
    // The file's list replaces the one in memory; of presets with the same name the first is kept.
    config.userLogPresets.clear();
    for (const wxXmlNode* preset : xmlChildren(element, "preset"))
        config.addUserLogPreset(readSymbolList(*preset));
}

void readQuickTuneSettings(const wxXmlNode* element, eAppConfig& config)
{
    // A missing width or height becomes the smallest grid size, and a later "gridSize" element
    // overrides an earlier one.
    for (const wxXmlNode* size : xmlChildren(element, "gridSize")) {
        config.quickTuneGridWidth = getXmlAttributeInt(size, "w", eAppConfig::kMinQuickTuneGrid);
        config.quickTuneGridHeight = getXmlAttributeInt(size, "h", eAppConfig::kMinQuickTuneGrid);
    }
    // Old files name a channel by its "id", an index into a log map that is not loaded yet: such a tile stays empty.
    auto slot = config.quickTuneChannels.begin();
    // Tiles are filled by position, so the order of the elements matters. Elements beyond the last
    // slot are ignored, and slots without an element keep their value.
    for (const wxXmlNode* channel : xmlChildren(element, "channel")) {
        if (slot == config.quickTuneChannels.end())
            break;
        // A missing guid gives -1, text that is no number keeps what the slot held, and a number
        // outside 0 to 999 becomes -1 on the next line.
        const int guid = parseInt(getXmlAttribute(channel, "guid", "-1")).value_or(*slot);
        *slot++ = guid >= 0 && guid <= kMaxGuid ? guid : -1;
    }
}

// Protects the rest of the program from hand-edited or foreign numbers. Sizes move to the nearest
// limit, so a panel size of 900 becomes 600 and 100 becomes 150.
void bringIntoRange(eAppConfig& config)
{
    const auto limit = [](int& value, int lowest, int highest) { value = std::clamp(value, lowest, highest); };
    limit(config.panelSize, eAppConfig::kMinPanelSize, eAppConfig::kMaxPanelSize);
    limit(config.helpPanelWidth, kMinHelpPanelWidth, kMaxHelpPanelWidth);
    limit(config.quickTuneGridWidth, eAppConfig::kMinQuickTuneGrid, eAppConfig::kMaxQuickTuneGrid);
    limit(config.quickTuneGridHeight, eAppConfig::kMinQuickTuneGrid, eAppConfig::kMaxQuickTuneGrid);
    limit(config.tablesDefaultSize, 0, kBiggestSizeClass);
    for (const eOption size : {eOption::GaugesSize, eOption::Table2dDefaultSize})
        config.setOption(size, std::clamp(config.getOption(size), 0, kBiggestSizeClass));

    // An unknown entry of a list has no nearest neighbour, so it becomes the first.
    const auto knownEntry = [](int index, int last) { return index >= 0 && index <= last ? index : 0; };
    // A language of 5 becomes 0 and not the last entry.
    config.language = knownEntry(config.language, kLanguagePolish);
    config.tablesApperance = knownEntry(config.tablesApperance, 1);
    config.setOption(eOption::DefaultGaugeType,
                     knownEntry(config.getOption(eOption::DefaultGaugeType), kLastGaugeType));
    for (const eOption language : {eOption::UiLanguage, eOption::HelpLanguage})
        config.setOption(language, knownEntry(config.getOption(language), kLanguageCount - 1));
}

void writeSettings(wxXmlNode* root, const eAppConfig& config)
{
    // Each setting gets a "config" element of its own, with the key as the attribute's name; a
    // switch is written as 0 or 1.
    const auto write = [root](const char* key, int value) { addXmlChild(root, "config", {{key, decimal(value)}}); };
    write(kColourSchemeKey, static_cast<int>(config.getColourScheme()));
    for (const eSetting& setting : kSettings)
        std::visit([&](auto member) { write(setting.key, config.*member); }, setting.member);
    for (const eAppOption& option : config.options())
        write(option.key, option.value);
}

void writeKeyBindings(wxXmlNode* root, const eKeyMap& keyMap)
{
    // The attribute names must match those in readKeyBinding, or the bindings are lost at the next
    // load.
    for (const auto& [name, key] : keyMap.bindings())
        addXmlChild(root, "config",
                    {{"name", name},
                     {"key", decimal(key.keyCode)},
                     {"isCtrl", decimal(key.ctrl)},
                     {"isAlt", decimal(key.alt)},
                     {"isShift", decimal(key.shift)}});
}

void writeUserLogPresets(wxXmlNode* root, const eAppConfig& config)
{
    // Written even without presets, so that reading it back clears the list.
    wxXmlNode* list = addXmlChild(root, "userLogPresets");
    for (const eUserLogPreset& preset : config.userLogPresets) {
        wxXmlNode* element = addXmlChild(list, "preset", {{"name", preset.name}});
        for (const wxString& channel : preset.channels)
            addXmlChild(element, "symbol", {{"name", channel}});
    }
}

void writeQuickTuneSettings(wxXmlNode* root, const eAppConfig& config)
{
    wxXmlNode* element = addXmlChild(root, "userQuickTuneSettings");
    addXmlChild(element, "gridSize",
                {{"w", decimal(config.quickTuneGridWidth)}, {"h", decimal(config.quickTuneGridHeight)}});
    // All slots are written, the empty ones as -1 and those outside the current grid too. Leaving
    // any out would shift the later channels to other tiles when read.
    for (const int guid : config.quickTuneChannels)
        addXmlChild(element, "channel", {{"guid", decimal(guid)}});
}

} // namespace

void readConfigXml(const wxXmlNode& root, eAppConfig& config, eKeyMap& keyMap)
{
    // Assumed until a dark mode entry turns up; readSettings then resets it. It must therefore be
    // set before the loop.
    config.darkModeNoticePending = true;
    for (const wxXmlNode* element : xmlChildren(&root)) {
        if (element->GetName() == "config") {
            // The element does not say whether it holds a setting or a key binding, so both
            // readers see it and each takes what it recognises.
            readSettings(element, config);
            readKeyBinding(element, keyMap);
        } else if (element->GetName() == "userLogPresets") {
            readUserLogPresets(element, config);
        } else if (element->GetName() == "userQuickTuneSettings") {
            readQuickTuneSettings(element, config);
        }
    }
    // Comes last, so that the limits apply whatever the order of the elements, and also to values
    // the file did not mention.
    bringIntoRange(config);
}

wxXmlDocument makeConfigXml(const eAppConfig& config, const eKeyMap& keyMap)
{
    wxXmlDocument document;
    wxXmlNode* root = createXmlRoot(document, "Configuration", {{"version", "1.0"}});
    writeSettings(root, config);
    writeKeyBindings(root, keyMap);
    writeUserLogPresets(root, config);
    writeQuickTuneSettings(root, config);
    return document;
}
