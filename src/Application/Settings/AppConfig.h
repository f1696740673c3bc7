#pragma once

#include "Application/Settings/Colours.h"
#include "Application/Settings/Options.h"
#include "Application/Settings/UserLogPreset.h"

#include <array>
#include <vector>

/// The user's preferences, kept in "config.xml" together with the key map. Assigning `{}` restores the defaults.
class eAppConfig {
public:
    static constexpr int kMinPanelSize = 150;
    /// At this width the project tree is as wide as its labels need; at any other it is as wide as chosen.
    static constexpr int kDefaultPanelSize = 180;
    static constexpr int kMaxPanelSize = 600;
    static constexpr int kMinQuickTuneGrid = 3;
    static constexpr int kMaxQuickTuneGrid = 5;
    static constexpr int kQuickTuneSlots = kMaxQuickTuneGrid * kMaxQuickTuneGrid;

    eAppConfig();

    /// Reads the file of the device model in use. A damaged one is reported and kept under another name.
    void load();
    /// Writes the file, and tells the user when that fails.
    void save();

    int getOption(eOption id) const;
    bool isEnabled(eOption id) const { return getOption(id) != 0; }
    /// Takes effect at once; reaches the file with the next save.
    void setOption(eOption id, int value);
    const std::vector<eAppOption>& options() const { return m_options; }
    /// The one test for imperial units, so that a number and its unit always agree.
    bool isImperialUnits() const { return isEnabled(eOption::UsedUnits); }

    int getLanguage() const { return language; }
    /// Saves at once.
    void setLanguage(int newLanguage);

    /// Does nothing when a preset of that name exists.
    void addUserLogPreset(const eUserLogPreset& preset);

    void buildColourScheme(eColourScheme scheme);
    eColourScheme getColourScheme() const { return m_colourScheme; }
    /// All arguments run from 0 to 1; saturation 0 is white.
    eColour getGradientColour(float fraction, float saturation = 1, float brightness = 1) const;
    /// A row's background in light mode and its text in dark mode; black under EngineeringGreen.
    eColour getTintColour(int index) const;
    eColour getAccentColour(int index) const;
    eColour getBackgroundColour() const;
    eColour getForegroundColour() const;

    bool darkModeActive = true;         ///< in force until the program ends
    bool isDarkMode = true;             ///< as stored; takes effect at the next start
    bool darkModeNoticePending = false; ///< the file was written before there was a dark mode
    int language = 0;                   ///< 0 English, 1 Polish; the UI's language is eOption::UiLanguage

    bool squareTables = true;
    bool loadOnYAxis = false;
    bool onlyTableOnOpen = true;
    int tablesApperance = 0;   ///< of a new 3D table window: 0 table and graph, 1 table only
    int tablesDefaultSize = 2; ///< 0 small, 1 medium, 2 big

    bool windowsSnap = false;
    bool panelAutohide = false;
    int panelSize = kDefaultPanelSize; ///< width of the project tree
    bool helpPanelShow = true;
    int helpPanelWidth = 400;

    std::vector<eUserLogPreset> userLogPresets;

    /// Channel guids by row * kMaxQuickTuneGrid + column; -1 for an empty tile.
    std::array<int, kQuickTuneSlots> quickTuneChannels{};
    int quickTuneGridWidth = kMinQuickTuneGrid;
    int quickTuneGridHeight = kMinQuickTuneGrid;
    bool displayAFRGauge = false;

private:
    std::vector<eAppOption> m_options = defaultOptions();
    eColourScheme m_colourScheme = eColourScheme::Standard;
    eGradient m_gradient = buildGradient(eColourScheme::Standard);
    /// The file could neither be read nor be moved aside, so it must not be overwritten.
    bool m_fileUnread = false;
};

extern eAppConfig g_appConfig;

inline bool& g_darkMode = g_appConfig.darkModeActive;
