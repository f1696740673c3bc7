#pragma once

#include "Application/Desktops/DesktopEntries.h"
#include "Application/Desktops/LogPages.h"
#include "Application/Desktops/Tabs.h"
#include "Platform/Status.h"

#include <array>
#include <optional>

class eAppConfig;
class eLogMap;
class wxXmlDocument;

struct eStoredWindow {
    wxString name;       ///< a type tag, or the window name of a parameter block
    wxString secondName; ///< the block's top item, or what tells the windows of one type apart
    eDesktopEntries entries;

    bool operator==(const eStoredWindow&) const = default;
};

/// The grid and the channels of the tune display, which otherwise live in the settings.
struct eTuneDisplayTiles {
    static constexpr int kSlots = 25;
    int columns = 3;
    int rows = 3;
    /// Channel guids by row * 5 + column; -1 for an empty tile.
    std::array<int, kSlots> channels{};

    bool operator==(const eTuneDisplayTiles&) const = default;
};

eTuneDisplayTiles tuneDisplayTilesOf(const eAppConfig& config);
void useTuneDisplayTiles(const eTuneDisplayTiles& tiles, eAppConfig& config);

/// What "desktops.xml" and the layout templates hold.
struct eDesktopsLayout {
    std::vector<eStoredWindow> windows;
    std::vector<eTabItem> desktops;
    eLogPages logPages;
    eUserLogGroups userLogGroups = defaultUserLogGroups();
    /// The desktop that a template was drawn for, if it is to be fitted to the user's. Written when not empty.
    eSize designSize = {};
    /// A template brings the tiles along, so that its tune display shows what it was made for.
    std::optional<eTuneDisplayTiles> tuneDisplay;

    bool operator==(const eDesktopsLayout&) const = default;
};

/// The tabs of a new installation.
std::vector<eTabItem> defaultDesktops();

/// Every number is brought into range. User log groups that the document lacks stay as they are in `layout`, and a
/// failure changes nothing.
eStatus readDesktops(const wxXmlDocument& document, const eLogMap& logMap, eDesktopsLayout& layout);
eStatus readDesktopsFile(const wxString& path, const eLogMap& logMap, eDesktopsLayout& layout);

void writeDesktops(const eDesktopsLayout& layout, wxXmlDocument& document);
eStatus writeDesktopsFile(const wxString& path, const eDesktopsLayout& layout);
