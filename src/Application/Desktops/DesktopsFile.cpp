/*
 * Converts a desktops layout to and from XML: desktop tabs, windows with their place and state on
 * each desktop, log graph pages, user log groups and tune display tiles. Reading distrusts the
 * file: counts, coordinates and indices are limited or dropped, and gaps are filled with defaults.
 * The desktops are read first, because their number decides which window entries are kept. Writing
 * mirrors the reading, with extra padding for older readers. Two small functions also carry the
 * tiles to and from the application settings.
 */
#include "Application/Desktops/DesktopsFile.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Numbers.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <algorithm>

namespace {

// Used both for a file without a tab list and as the least number of tabs written.
constexpr int kDefaultDesktops = 19;
constexpr eSize kDefaultWindowSize{400, 100};
constexpr eSize kSmallestWindow{60, 30};
// Beyond any screen, and well inside the 16-bit coordinates of the display server.
constexpr int kLargestCoordinate = 8192;
/// Written only once a window's state has changed its layout, so older readers meet the files they know.
constexpr const char* kLayoutAttribute = "stateLayout";

wxString decimal(int value)
{
    return wxString::Format("%d", value);
}

wxString wordName(int index)
{
    return wxString::Format("ed%d", index);
}

wxString numberedName(const wxString& prefix, int index)
{
    return wxString::Format("%s %d", prefix, index + 1);
}

// An explicit "count" wins, limited to 1 up to `kMaxTabs`. Without one, the highest index decides:
// tabs 0 and 6 give 7, and a list without usable indices gives 1.
int countTabs(const wxXmlNode* list, int defaultCount)
{
    if (!list)
        return defaultCount;
    if (const auto count = parseInt(getXmlAttribute(list, "count")))
        return std::clamp(*count, 1, kMaxTabs);
    int last = 0;
    for (const wxXmlNode* tab : xmlChildren(list, "tab"))
        last = std::max(last, getXmlAttributeInt(tab, "index", -1));
    // The limit comes before the addition, so that a huge index from the file cannot overflow.
    return std::min(last, kMaxTabs - 1) + 1;
}

std::vector<eTabItem> readTabs(const wxXmlNode* list, const wxString& prefix, int defaultCount)
{
    std::vector<eTabItem> tabs(countTabs(list, defaultCount));
    // Every tab gets its numbered name first, which remains for indices that the file leaves out
    // and for tabs without a name.
    for (int i = 0; i < std::ssize(tabs); ++i)
        tabs[i].name = numberedName(prefix, i);
    for (const wxXmlNode* tab : xmlChildren(list, "tab")) {
        const int index = getXmlAttributeInt(tab, "index", -1);
        // Tabs beyond the count are ignored, which also drops the padding that `writeDesktopTabs`
        // adds. If an index occurs twice, the later tab wins.
        if (index >= 0 && index < std::ssize(tabs))
            tabs[index] = {getXmlAttribute(tab, "name", tabs[index].name), getXmlAttribute(tab, "locked") == "1"};
    }
    return tabs;
}

int readLogSlot(const wxXmlNode* page, int slot, const eLogMap& logMap)
{
    int value = getXmlAttributeInt(page, wordName(slot), kEmptyLogSlot);
    // The range is checked before the value is used for a lookup in the log map.
    if (value < 0 || value >= eLogMap::kGuidCount)
        return kEmptyLogSlot;
    // Older files hold channel indices that do not count the frame stamp.
    if (getXmlAttributeInt(page, "isGuidBased", 0) != 1)
        value = logMap.getGuid(value + 1);
    // Checked again, since the value may now come from the log map and not from the file.
    return value >= 0 && value < eLogMap::kGuidCount ? value : kEmptyLogSlot;
}

eLogPages readLogPages(const wxXmlNode* root, const eLogMap& logMap)
{
    std::vector<wxString> names;
    // The tab list alone decides how many pages there are; graph windows are then matched to them
    // by position, and surplus ones are dropped.
    for (const eTabItem& tab : readTabs(findXmlChild(root, "logTabs"), "Graph", kDefaultLogPages))
        names.push_back(tab.name);
    eLogPages pages(names);
    int index = 0;
    for (const wxXmlNode* page : xmlChildren(findXmlChild(root, "logGraphWindows"), "logGraphWindow")) {
        if (!pages.contains(index))
            break;
        for (int slot = 0; slot < kLogPageSlots; ++slot)
            pages[index].channels[slot] = readLogSlot(page, slot, logMap);
        ++index;
    }
    return pages;
}

void readUserLogGroups(const wxXmlNode* list, const eLogMap& logMap, eUserLogGroups& groups)
{
    auto group = groups.begin();
    for (const wxXmlNode* element : xmlChildren(list, "customLogGroupWindow")) {
        if (group == groups.end())
            break;
        // Only groups that the file lists are cleared. If it lists two, the third and later ones
        // keep what the caller passed in.
        group->clear();
        for (const wxXmlNode* item : xmlChildren(element, "item")) {
            // These ids are channel indices, limited by the map's channel count, unlike the GUIDs
            // of the log pages.
            const int channel = getXmlAttributeInt(item, "id", 0);
            if (channel >= 0 && channel < logMap.channelCount())
                group->push_back(channel);
        }
        ++group;
    }
}

eDesktopEntry readEntry(const wxXmlNode* element)
{
    // Limits what the file says: a width of 10 becomes 60, one of 99999 becomes 8192, and a
    // missing one is 400. Positions may be negative, down to -8192.
    const auto read = [element](const char* name, int fallback, int least) {
        return std::clamp(getXmlAttributeInt(element, name, fallback), least, kLargestCoordinate);
    };
    eDesktopEntry entry;
    entry.desktop = getXmlAttributeInt(element, "id", 0);
    entry.rect = {read("posX", 0, -kLargestCoordinate), read("posY", 0, -kLargestCoordinate),
                  read("w", kDefaultWindowSize.width, kSmallestWindow.width),
                  read("h", kDefaultWindowSize.height, kSmallestWindow.height)};
    // The file holds the rectangle to go back to, so both rectangles are equal after reading; the
    // maximised size itself is not stored.
    if (getXmlAttributeInt(element, "maximized", 0) != 0)
        entry.restoreRect = entry.rect;
    for (const wxXmlAttribute* attribute = element->GetAttributes(); attribute; attribute = attribute->GetNext()) {
        wxString number;
        // "ed7" sets word 7. Names with another start, and numbers outside the block, give no
        // word. Words without an attribute keep their initial 0, which `writeWindow` relies on.
        const int word = attribute->GetName().StartsWith("ed", &number) ? parseInt(number).value_or(-1) : -1;
        if (word >= 0 && word < kDesktopStateWords)
            entry.state.words[word] = parseInt(attribute->GetValue()).value_or(0);
    }
    entry.state.layout = getXmlAttributeInt(element, kLayoutAttribute, 0);
    return entry;
}

std::vector<eStoredWindow> readWindows(const wxXmlNode* list, int desktopCount)
{
    std::vector<eStoredWindow> windows;
    for (const wxXmlNode* element : xmlChildren(list, "window")) {
        eStoredWindow window{getXmlAttribute(element, "name"), getXmlAttribute(element, "pname", "unknown"), {}};
        // With 5 desktops, ids 0 to 4 are kept. If a desktop occurs twice, `add` keeps the first
        // entry.
        for (const wxXmlNode* desktop : xmlChildren(element, "desktop"))
            if (const eDesktopEntry entry = readEntry(desktop); entry.desktop >= 0 && entry.desktop < desktopCount)
                window.entries.add(entry);
        // A window left without any desktop is dropped, since there is nowhere to show it.
        if (window.entries.count() > 0)
            windows.push_back(std::move(window));
    }
    return windows;
}

void writeWindow(wxXmlNode* list, const eStoredWindow& window)
{
    wxXmlNode* element = addXmlChild(list, "window");
    if (!window.name.empty())
        element->AddAttribute("name", window.name);
    element->AddAttribute("pname", window.secondName);
    // `readWindows` goes by the "desktop" elements and does not look at this number.
    element->AddAttribute("numDesktopEntries", decimal(window.entries.count()));
    for (const eDesktopEntry& entry : window.entries) {
        // A maximised window is kept where it goes back to; older readers show it there.
        const eRect rect = entry.restoreRect.value_or(entry.rect);
        wxXmlNode* desktop = addXmlChild(element, "desktop",
                                         {{"id", decimal(entry.desktop)},
                                          {"posX", decimal(rect.x)},
                                          {"posY", decimal(rect.y)},
                                          {"w", decimal(rect.width)},
                                          {"h", decimal(rect.height)}});
        if (entry.restoreRect)
            desktop->AddAttribute("maximized", "1");
        // Most blocks need few attributes this way: with only words 0 and 5 set, just "ed0" and
        // "ed5" are written, and the rest read back as 0.
        for (int word = 0; word < kDesktopStateWords; ++word)
            if (entry.state.words[word] != 0)
                desktop->AddAttribute(wordName(word), decimal(entry.state.words[word]));
        if (entry.state.layout != 0)
            desktop->AddAttribute(kLayoutAttribute, decimal(entry.state.layout));
    }
}

// Both lists are padded to their default lengths for readers that know no "count".

void writeDesktopTabs(wxXmlNode* root, const std::vector<eTabItem>& tabs)
{
    // The real number, without padding. For 7 desktops, "count" is 7 while tabs 0 to 18 follow;
    // `countTabs` trusts the count, so the 12 extra tabs do not become desktops.
    const int count = static_cast<int>(tabs.size());
    wxXmlNode* list = addXmlChild(root, "tabs", {{"count", decimal(count)}});
    for (int i = 0; i < std::max(count, kDefaultDesktops); ++i) {
        const eTabItem tab = i < count ? tabs[i] : eTabItem{numberedName("Desktop", i)};
        addXmlChild(list, "tab", {{"index", decimal(i)}, {"name", tab.name}, {"locked", tab.locked ? "1" : "0"}});
    }
}

void writeLogPages(wxXmlNode* root, const eLogPages& pages)
{
    wxXmlNode* names = addXmlChild(root, "logTabs", {{"count", decimal(pages.count())}});
    wxXmlNode* contents = addXmlChild(root, "logGraphWindows");
    // Names and contents are written in step, because the reader pairs them by position.
    for (int i = 0; i < std::max(pages.count(), kDefaultLogPages); ++i) {
        const eLogPage page = pages.contains(i) ? pages[i] : eLogPage(numberedName("Graph", i));
        addXmlChild(names, "tab", {{"index", decimal(i)}, {"name", page.name}});
        // The mark tells `readLogSlot` to take the numbers as GUIDs; without it they would be
        // converted as old channel indices.
        wxXmlNode* element = addXmlChild(contents, "logGraphWindow", {{"isGuidBased", "1"}});
        for (int slot = 0; slot < kLogPageSlots; ++slot)
            element->AddAttribute(wordName(slot), decimal(page.channels[slot]));
    }
}

// The same element as in "config.xml".
constexpr const char* kTilesElement = "userQuickTuneSettings";

std::optional<eTuneDisplayTiles> readTuneDisplay(const wxXmlNode* element)
{
    // No tiles at all differs from empty tiles: the caller can tell that the file says nothing
    // about them.
    if (!element)
        return std::nullopt;
    eTuneDisplayTiles tiles;
    // Slots for which the file has no channel stay empty.
    tiles.channels.fill(kEmptyLogSlot);
    if (const wxXmlNode* size = findXmlChild(element, "gridSize")) {
        const auto read = [size](const char* name) {
            // A missing or too small size becomes the smallest grid, and a too large one the
            // largest.
            return std::clamp(getXmlAttributeInt(size, name, eAppConfig::kMinQuickTuneGrid),
                              eAppConfig::kMinQuickTuneGrid, eAppConfig::kMaxQuickTuneGrid);
        };
        tiles.columns = read("w");
        tiles.rows = read("h");
    }
    // Channels go to slots by their order. One with a bad GUID still takes its slot, as an empty
    // one, so those after it keep their places.
    auto slot = tiles.channels.begin();
    for (const wxXmlNode* channel : xmlChildren(element, "channel")) {
        if (slot == tiles.channels.end())
            break;
        const int guid = getXmlAttributeInt(channel, "guid", kEmptyLogSlot);
        *slot++ = guid >= 0 && guid < eLogMap::kGuidCount ? guid : kEmptyLogSlot;
    }
    return tiles;
}

void writeTuneDisplay(wxXmlNode* root, const eTuneDisplayTiles& tiles)
{
    wxXmlNode* element = addXmlChild(root, kTilesElement);
    addXmlChild(element, "gridSize", {{"w", decimal(tiles.columns)}, {"h", decimal(tiles.rows)}});
    // Empty slots are written too, because leaving one out would shift the channels behind it.
    for (const int guid : tiles.channels)
        addXmlChild(element, "channel", {{"guid", decimal(guid)}});
}

} // namespace

// The channel arrays are assigned whole between the tiles and the settings, so their lengths must
// agree.
static_assert(eTuneDisplayTiles::kSlots == eAppConfig::kQuickTuneSlots);

eTuneDisplayTiles tuneDisplayTilesOf(const eAppConfig& config)
{
    return {config.quickTuneGridWidth, config.quickTuneGridHeight, config.quickTuneChannels};
}

void useTuneDisplayTiles(const eTuneDisplayTiles& tiles, eAppConfig& config)
{
    config.quickTuneGridWidth = tiles.columns;
    config.quickTuneGridHeight = tiles.rows;
    config.quickTuneChannels = tiles.channels;
}

std::vector<eTabItem> defaultDesktops()
{
    constexpr int kNumberedDesktops = 5;
    std::vector<eTabItem> tabs;
    for (int i = 0; i < kNumberedDesktops; ++i)
        tabs.push_back({numberedName("Desktop", i)});
    tabs.push_back({"Log"});
    tabs.push_back({"Dashboard"});
    // Fills up to the default number: 5 numbered desktops, "Log" and "Dashboard" make 7, and
    // "Extra 1" to "Extra 12" bring it to 19.
    for (int i = 0; std::ssize(tabs) < kDefaultDesktops; ++i)
        tabs.push_back({numberedName("Extra", i)});
    return tabs;
}

eStatus readDesktops(const wxXmlDocument& document, const eLogMap& logMap, eDesktopsLayout& layout)
{
    const wxXmlNode* root = document.GetRoot();
    const wxXmlNode* windows = findXmlChild(root, "windows");
    // Tested before anything is written to `layout`, so a file refused here leaves the caller's
    // layout as it was. The other elements may be missing.
    if (!windows)
        return eStatus::failure(getText(eText::FileHoldsNoDesktops));
    layout.desktops = readTabs(findXmlChild(root, "tabs"), "Desktop", kDefaultDesktops);
    // Needs the desktops from the line above, since entries for desktops beyond their number are
    // dropped.
    layout.windows = readWindows(windows, static_cast<int>(layout.desktops.size()));
    layout.designSize = {getXmlAttributeInt(root, "designWidth", 0), getXmlAttributeInt(root, "designHeight", 0)};
    layout.logPages = readLogPages(root, logMap);
    // Fills the caller's groups in place, where the other members are replaced.
    readUserLogGroups(findXmlChild(root, "customLogGroupWindows"), logMap, layout.userLogGroups);
    layout.tuneDisplay = readTuneDisplay(findXmlChild(root, kTilesElement));
    return {};
}

eStatus readDesktopsFile(const wxString& path, const eLogMap& logMap, eDesktopsLayout& layout)
{
    wxXmlDocument document;
    // The size limit applies to the file before its content is looked at, and a failure leaves
    // `layout` untouched.
    if (eStatus status = loadXmlFile(document, path, wxXMLDOC_NONE, kMaxSettingsXmlSize); !status)
        return status;
    return readDesktops(document, logMap, layout);
}

void writeDesktops(const eDesktopsLayout& layout, wxXmlDocument& document)
{
    wxXmlNode* root = createXmlRoot(document, "desktops", {{"version", "1.0"}});
    // An unknown design size is left out and reads back as 0 by 0.
    if (layout.designSize.width > 0 && layout.designSize.height > 0) {
        root->AddAttribute("designWidth", decimal(layout.designSize.width));
        root->AddAttribute("designHeight", decimal(layout.designSize.height));
    }
    wxXmlNode* windows = addXmlChild(root, "windows");
    // Windows without entries are skipped, as `readWindows` would drop them anyway.
    for (const eStoredWindow& window : layout.windows)
        if (window.entries.count() > 0)
            writeWindow(windows, window);
    writeDesktopTabs(root, layout.desktops);
    writeLogPages(root, layout.logPages);
    wxXmlNode* groups = addXmlChild(root, "customLogGroupWindows");
    for (const std::vector<int>& channels : layout.userLogGroups) {
        wxXmlNode* group = addXmlChild(groups, "customLogGroupWindow");
        for (const int channel : channels)
            addXmlChild(group, "item", {{"id", decimal(channel)}});
    }
    // Without tiles the element is left out, which `readTuneDisplay` turns back into no value.
    if (layout.tuneDisplay)
        writeTuneDisplay(root, *layout.tuneDisplay);
}

eStatus writeDesktopsFile(const wxString& path, const eDesktopsLayout& layout)
{
    wxXmlDocument document;
    // The document is complete in memory before `saveXmlFile` is given the path.
    writeDesktops(layout, document);
    return saveXmlFile(document, path);
}
