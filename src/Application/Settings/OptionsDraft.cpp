#include "Application/Settings/OptionsDraft.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Platform/Preferences.h"

#include <algorithm>

namespace {

constexpr int kMaxHistorySeconds = 10;

} // namespace

eOptionsDraft::eOptionsDraft()
    : squareTables(g_appConfig.squareTables),
      loadOnYAxis(g_appConfig.loadOnYAxis),
      windowsSnap(g_appConfig.windowsSnap),
      panelSize(g_appConfig.panelSize),
      tablesApperance(g_appConfig.tablesApperance),
      tablesDefaultSize(g_appConfig.tablesDefaultSize),
      colourScheme(static_cast<int>(g_appConfig.getColourScheme())),
      darkMode(g_appConfig.isDarkMode),
      tablesColour(unpackColour(g_appConfig.getOption(eOption::Table2dColour))),
      dataDirectory(g_deviceManager.getDocumentsPath()),
      configLocation(static_cast<int>(g_deviceManager.getConfigLocation())),
      startupDeviceType(readIntPreference(preferences::kStartupDeviceType).value_or(0))
{
    int& history = number(eOption::Table3dHistoryLineTime);
    history = std::clamp(history, 0, kMaxHistorySeconds);
    if (int& language = number(eOption::UiLanguage); language < 0 || language >= kLanguageCount)
        language = kLanguageEnglish;
    flag(eOption::DontAskOnExit) = g_appConfig.getOption(eOption::DontAskOnExit) > 0;
}

int& eOptionsDraft::number(eOption id)
{
    return m_numbers.try_emplace(id, g_appConfig.getOption(id)).first->second;
}

bool& eOptionsDraft::flag(eOption id)
{
    return m_flags.try_emplace(id, g_appConfig.isEnabled(id)).first->second;
}

bool eOptionsDraft::apply()
{
    const int language = number(eOption::UiLanguage);
    const bool needsRestart = (language != g_appConfig.getOption(eOption::UiLanguage) && language != getUiLanguage()) ||
                              (darkMode != 0) != g_appConfig.isDarkMode;

    g_deviceManager.saveDocumentsPath(dataDirectory, static_cast<eConfigLocation>(configLocation), true);
    if (const eStatus status = writePreference(preferences::kStartupDeviceType, startupDeviceType); !status)
        showError(status.reason());

    for (const auto& [id, value] : m_numbers)
        g_appConfig.setOption(id, value);
    for (const auto& [id, isOn] : m_flags)
        g_appConfig.setOption(id, isOn);
    g_appConfig.setOption(eOption::Table2dColour, packColour(tablesColour));
    g_appConfig.buildColourScheme(static_cast<eColourScheme>(colourScheme));
    g_appConfig.squareTables = squareTables;
    g_appConfig.loadOnYAxis = loadOnYAxis;
    g_appConfig.windowsSnap = windowsSnap;
    g_appConfig.panelSize = panelSize;
    g_appConfig.tablesApperance = tablesApperance;
    g_appConfig.tablesDefaultSize = tablesDefaultSize;
    g_appConfig.isDarkMode = darkMode != 0;
    g_appConfig.save();
    return needsRestart;
}
