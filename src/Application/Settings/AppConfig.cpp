/*
 * Holds the user's preferences in one global object and moves them between memory and the
 * configuration file of the current device model. Loading and saving leave the XML itself to
 * readConfigXml and makeConfigXml, which also handle the key map. A flag set by a failed load
 * makes the next save move the unread file aside before it writes. The colour getters answer from
 * the current scheme and the dark mode in force.
 */
#include "Application/Settings/AppConfig.h"

#include "Application/Settings/ConfigXml.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/Settings/KeyMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"
#include "Platform/Files.h"

#include <wx/filefn.h>

#include <algorithm>

eAppConfig g_appConfig;

namespace {

constexpr eColour kBlack{0, 0, 0};
constexpr eColour kWhite{255, 255, 255};
constexpr eColour kDarkBackground{32, 32, 32};

wxString configFolder()
{
    return g_deviceManager.getEffectiveDocumentsPath() + eDeviceManager::getModelFolder();
}

wxString configPath()
{
    return configFolder() + "config.xml";
}

} // namespace

eAppConfig::eAppConfig()
{
    // Zero is a valid channel guid, so the zeros the array starts with would not mean empty tiles.
    quickTuneChannels.fill(-1);
}

void eAppConfig::load()
{
    // Set before the file is looked for, so the system's language holds when there is no file or
    // it names no language.
    language = detectDefaultLanguage() == eLanguageGroup::Polish ? kLanguagePolish : kLanguageEnglish;
    const wxString path = configPath();
    if (!wxFileExists(path))
        return;

    wxXmlDocument document;
    const eStatus loaded = loadXmlFile(document, path, wxXMLDOC_NONE, kMaxSettingsXmlSize);
    if (loaded) {
        readConfigXml(*document.GetRoot(), *this, g_keyMap);
        return;
    }

    wxString keptAs;
    // Stays true only if the damaged file could not be moved, and save() then tries again.
    m_fileUnread = !keepDamagedFile(path, &keptAs);
    showError(formatText(eText::SettingsNotRead, loaded.reason()) +
              (m_fileUnread ? wxString() : "\n\n" + formatText(eText::FileKeptAs, keptAs)));
}

void eAppConfig::save()
{
    const wxString path = configPath();
    // If the unread file still cannot be moved aside, the failed status skips the write and the
    // file survives.
    eStatus status = m_fileUnread && wxFileExists(path) ? keepDamagedFile(path) : createFolder(configFolder());
    if (status) {
        m_fileUnread = false;
        status = saveXmlFile(makeConfigXml(*this, g_keyMap), path);
    }
    if (!status)
        showError(formatText(eText::SettingsNotSaved, status.reason()));
}

int eAppConfig::getOption(eOption id) const
{
    const auto option = std::ranges::find(m_options, id, &eAppOption::id);
    // An option missing from the list reads as 0, and so as disabled.
    return option == m_options.end() ? 0 : option->value;
}

void eAppConfig::setOption(eOption id, int value)
{
    if (const auto option = std::ranges::find(m_options, id, &eAppOption::id); option != m_options.end())
        option->value = value;
}

void eAppConfig::setLanguage(int newLanguage)
{
    language = newLanguage;
    save();
}

void eAppConfig::addUserLogPreset(const eUserLogPreset& preset)
{
    if (std::ranges::find(userLogPresets, preset.name, &eUserLogPreset::name) == userLogPresets.end())
        userLogPresets.push_back(preset);
}

void eAppConfig::buildColourScheme(eColourScheme scheme)
{
    m_gradient = buildGradient(scheme);
    m_colourScheme = scheme;
}

eColour eAppConfig::getGradientColour(float fraction, float saturation, float brightness) const
{
    if (m_colourScheme == eColourScheme::EngineeringGreen)
        return kBlack;
    // The conversion also limits the index to 0 to 255, so a fraction of 2 gives the last colour
    // and 0.5 gives entry 127.
    const eColour colour = m_gradient[toColourChannel(fraction * 255)];
    const auto shade = [=](float channel) {
        // Blends the channel with white, then dims it: channel 100 at saturation 0.5 and full
        // brightness gives 127.5 + 50, cut to 177.
        return toColourChannel(brightness * (255 * (1 - saturation) + saturation * channel));
    };
    return {shade(colour.red), shade(colour.green), shade(colour.blue)};
}

eColour eAppConfig::getTintColour(int index) const
{
    return m_colourScheme == eColourScheme::EngineeringGreen ? kBlack : paletteTint(index, darkModeActive);
}

eColour eAppConfig::getAccentColour(int index) const
{
    return m_colourScheme == eColourScheme::EngineeringGreen ? kBlack : paletteAccent(index, darkModeActive);
}

eColour eAppConfig::getBackgroundColour() const
{
    return darkModeActive ? kDarkBackground : kWhite;
}

eColour eAppConfig::getForegroundColour() const
{
    return darkModeActive ? kWhite : kBlack;
}
