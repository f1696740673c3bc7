#pragma once

#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"

#include <map>

/// Working copies of what the options dialog edits. Nothing is in force before `apply`.
class eOptionsDraft {
public:
    eOptionsDraft();

    /// The copy of an option, made when it is first asked for. The reference lasts as long as the draft.
    int& number(eOption id);
    bool& flag(eOption id);

    /// Puts the copies in force and saves them, telling the user what could not be saved.
    /// True when the language or the appearance has changed, which takes a restart.
    bool apply();

    bool squareTables;
    bool loadOnYAxis;
    bool windowsSnap;
    int panelSize;
    int tablesApperance;
    int tablesDefaultSize;
    int colourScheme;
    int darkMode;
    eColour tablesColour;
    wxString dataDirectory;
    int configLocation;
    int startupDeviceType;

private:
    std::map<eOption, int> m_numbers;
    std::map<eOption, bool> m_flags;
};
