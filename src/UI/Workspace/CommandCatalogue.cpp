/*
 * Holds the fixed tables from which the menus and the toolbar are built, and derives the texts
 * shown for a command. One string carries label, mnemonic and shortcut, with a tab before the
 * shortcut; `menuLabel`, `name` and `shortcut` each cut their part from it through `textOf`. The
 * command table serves two uses: walked in order it gives the menus, and indexed by command id it
 * gives a single entry. Its rows must therefore follow the order of `eCommandId`. The rules are
 * plain data here and are not evaluated.
 */
#include "UI/Workspace/CommandCatalogue.h"

#include <wx/translation.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

using enum eCommandId;
using enum eCommandRule;

// clang-format off
constexpr eMenuCommand kCommands[] = {
    {NewProject,           eMenu::File,      0, eText::MenuNewProject,            "new",            Idle},
    {OpenProject,          eMenu::File,      0, eText::MenuOpenProject,           "open",           Idle},
    {OpenBaseMap,          eMenu::File,      0, eText::MenuOpenBaseMap,           "baseMap",        Idle},
    {SaveProject,          eMenu::File,      1, "Save &project",                  "saveSingle",     Idle},
    {SaveProjectAs,        eMenu::File,      1, eText::MenuSaveProjectAs,         "save",           Idle},
    {SaveProjectAsXml,     eMenu::File,      1, eText::MenuSaveProjectAsXml,      nullptr,          Idle},
    {ExportSelectedData,   eMenu::File,      2, eText::MenuExportSelectedData,    "export",         Idle},
    {ImportSelectedData,   eMenu::File,      2, eText::MenuImportSelectedData,    "import",         Idle},
    {ImportV2Project,      eMenu::File,      2, eText::MenuImportV2Project,       nullptr,          Idle},
    {CompareProject,       eMenu::File,      2, eText::MenuCompareProject,        "compare",        Idle},
    {RestoreDefaults,      eMenu::File,      3, eText::MenuRestoreDefaults,       "default",        Idle},
    {MakePermanent,        eMenu::File,      3, eText::MenuMakePermanent,         "makePermanent",  Connected},
    {Exit,                 eMenu::File,      4, eText::MenuExit,                  "exit",           Always, eText::ExitHint},

    {Undo,                 eMenu::Edit,      0, eText::MenuUndo,                  "undo",           Idle},
    {Redo,                 eMenu::Edit,      0, eText::MenuRedo,                  "redo",           Idle},
    {ShowUndoList,         eMenu::Edit,      0, eText::MenuShowUndoList,          "undoList"},
    {ProjectComment,       eMenu::Edit,      1, eText::MenuProjectComment,        "comment",        Idle},
    {VehicleVin,           eMenu::Edit,      1, eText::MenuVehicleVin,            "vehicle",        Connected},
    {NameOutputs,          eMenu::UserNames, 0, eText::Outputs,                   "outputs",        Idle},
    {NameAnalogInputs,     eMenu::UserNames, 0, eText::AnalogInputs,              "sensors",        Idle},
    {NameSwitches,         eMenu::UserNames, 0, eText::Switches,                  "inputs",         Idle},
    {NameCanSwitches,      eMenu::UserNames, 0, eText::CanSwitches,               "canStream",      Idle},

    {RestoreDesktops,      eMenu::Desktops,  0, eText::MenuRestoreDesktops,       "default"},
    {StoreDesktops,        eMenu::Desktops,  0, eText::MenuStoreDesktops,         "desktop"},
    {OpenDesktopsTemplate, eMenu::Desktops,  1, eText::MenuOpenDesktopsTemplate,  "open"},
    {SaveDesktopsTemplate, eMenu::Desktops,  1, eText::MenuSaveDesktopsTemplate,  "save"},
    {NextDesktop,          eMenu::Desktops,  2, eText::MenuNextDesktop,           "forward"},
    {PreviousDesktop,      eMenu::Desktops,  2, eText::MenuPreviousDesktop,       "back"},

    {Scope,                eMenu::Tools,     0, eText::MenuScope,                 "scope"},
    {GraphLog,             eMenu::Tools,     0, eText::MenuGraphLog,              "graph"},
    {TuneDisplay,          eMenu::Tools,     0, eText::MenuTuneDisplay,           "quickTune"},
    {Autotune,             eMenu::Tools,     0, eText::Autotune,                  "autotune",       Idle},
    {Logbook,              eMenu::Tools,     0, eText::Logbook,                   "logbook"},
    {DbwCalibration,       eMenu::Tools,     1, eText::MenuDbwCalibration,        "throttle",       Idle},
    {CalibrateWbo,         eMenu::Tools,     1, eText::MenuCalibrateWbo,          "lambda",         Idle},
    {TestOutputs,          eMenu::Tools,     1, eText::MenuTestOutputs,           "testOutputs"},
    {DiffOilBleed,         eMenu::Tools,     1, eText::MenuDiffOilBleed,          "oil"},
    {UserCanStream,        eMenu::Tools,     1, eText::MenuUserCanStream,         "canStream",      Idle},
    {ShowAssignedOutputs,  eMenu::Tools,     2, eText::MenuAssignedOutputs,       "outputs",        Idle},
    {ShowAssignedInputs,   eMenu::Tools,     2, eText::MenuAssignedInputs,        "inputs",         Idle},
    {WiringTable,          eMenu::Tools,     2, eText::MenuWiringTable,           "wiring",         Idle},
    {CustomizeKeys,        eMenu::Tools,     3, eText::MenuCustomizeKeys,         "keyboard"},
    {Configure3DTables,    eMenu::Tools,     3, "Configure 3D Tables",            "table3d"},
    {AvailableStrategies,  eMenu::Tools,     3, eText::MenuAvailableStrategies,   "strategies"},
    {GeneralOptions,       eMenu::Tools,     3, eText::MenuGeneralOptions,        "config"},
    {ExportVariables,      eMenu::Tools,     4, eText::MenuExportVariables,       "variableView",   Developer, eText::ExportVariablesHint},
    {BuildMemoryMap,       eMenu::None,      0, "Build memory map",               "build",          Developer},

    {NextWindow,           eMenu::Window,    0, eText::MenuNextWindow},
    {PreviousWindow,       eMenu::Window,    0, eText::MenuPreviousWindow},
    {TileVertically,       eMenu::Window,    1, eText::MenuTileVertically,        "tileVertical"},
    {TileHorizontally,     eMenu::Window,    1, eText::MenuTileHorizontally,      "tileHorizontal"},
    {CloseAllWindows,      eMenu::Window,    1, eText::MenuCloseAllWindows,       "closeAll",       Always, eText::CloseAllWindowsHint},
    {ToggleHistoryLines,   eMenu::Window,    2, "Show history lines",             "historyLines"},
    {ToggleTreePanel,      eMenu::Window,    3, eText::MenuToggleTreePanel,       "treePanel"},
    {SwitchTreeAndWindows, eMenu::Window,    3, eText::MenuSwitchTreeAndWindows},
    {CollapseTree,         eMenu::Window,    3, eText::MenuCollapseTree,          "collapseTree"},
    {FullScreen,           eMenu::Window,    4, eText::MenuFullScreen,            "fullScreen"},

    {GeneralHelp,          eMenu::Help,      0, eText::MenuGeneralHelp,           "help"},
    {ShowPinout,           eMenu::Help,      0, eText::MenuShowPinout,            "pinout"},
    {ToggleHelpPanel,      eMenu::Help,      0, eText::MenuToggleHelpPanel,       "helpPanel"},
    {HelpEditor,           eMenu::Help,      1, eText::MenuHelpEditor,            "edit",           Developer},
};

// Order and groups are independent of the menus, but icon, name and shortcut come from the
// command's row in `kCommands`. The third value is the label: `MakePermanent` has an empty one and
// shows its name, `Undo` has none and shows only its icon, and `BuildMemoryMap` shows the text
// given.
constexpr eToolbarEntry kTools[] = {
    {ToggleTreePanel, 0},
    {OpenProject, 1}, {SaveProjectAs, 1}, {CompareProject, 1},
    {Undo, 2}, {Redo, 2}, {ShowUndoList, 2},
    {MakePermanent, 3, ""},
    {GraphLog, 4, ""}, {TuneDisplay, 4}, {Scope, 4, ""}, {Autotune, 4, ""},
    {ShowAssignedOutputs, 5}, {ShowAssignedInputs, 5}, {Logbook, 5},
    {GeneralOptions, 6}, {ToggleHelpPanel, 6},
    {BuildMemoryMap, 7, "Build "},
};
// clang-format on

static_assert(std::size(kCommands) == static_cast<std::size_t>(HelpEditor) + 1);
// A new command needs its row at the place its enumerator has in `eCommandId`. `HelpEditor` must
// stay the last enumerator, as the row count is checked against it; a command added behind it
// stops the build until that check names the new last one.
static_assert(std::ranges::is_sorted(kCommands, {}, &eMenuCommand::id), "the catalogue is indexed by command");

// Looks the text up anew at each call and keeps nothing, so the result follows the language in
// force at that moment. Labels already handed to a menu or tool do not change with it.
wxString textOf(const eMenuCommand& command)
{
    // Null when the entry holds a literal, such as "Save &project"; the `std::get` below then
    // finds the other alternative and cannot throw.
    const auto* id = std::get_if<eText>(&command.text);
    // The text table's ids are fixed; the few entries outside it are translated by the menu catalogue.
    return (id ? getText(*id) : wxGetTranslation(std::get<const char*>(command.text))).Strip(wxString::leading);
}

} // namespace

// A text of "Name\tTAB" becomes "Name (Tab)", so the key is still shown but no longer registered
// as a shortcut. The comparison is case-sensitive, so the text has to spell the key "TAB". Other
// texts pass through with their tab, from which wxWidgets makes the shortcut.
wxString eMenuCommand::menuLabel() const
{
    // GTK allows no menu shortcut on Tab; the windows handle that key themselves.
    return shortcut() == "TAB" ? textOf(*this).BeforeFirst('\t') + " (Tab)" : textOf(*this);
}

// For places that show no mnemonics, such as the toolbar's labels and tooltips: "Save &project"
// gives "Save project".
wxString eMenuCommand::name() const
{
    // This drops the tab and the shortcut as well, so the dots of a text like "Name...\tCtrl+N"
    // stand at the end for the next step.
    wxString plain = wxStripMenuCodes(textOf(*this), wxStrip_Menu);
    // Cuts dots and blanks together: "Name ..." has its last other character at index 3, so
    // erasing from 4 leaves "Name". If there is no other character, `npos` + 1 wraps to 0 and the
    // result is empty.
    return plain.erase(plain.find_last_not_of(". ") + 1);
}

// Gives the shortcut as it is written in the text, so a translated text may carry its own.
wxString eMenuCommand::shortcut() const
{
    // Empty when the text has no tab; the toolbar then leaves the parentheses out of its tooltip.
    return textOf(*this).AfterFirst('\t');
}

// The span covers a constant table, so it and references to its rows stay valid for the whole run.
// Commands that are not installed are included; the caller has to filter them.
std::span<const eMenuCommand> commandCatalogue()
{
    return kCommands;
}

// Direct indexing without a search or a range check: `id` must be a real enumerator. The
// assertions on the table keep row and id in step.
const eMenuCommand& menuCommand(eCommandId id)
{
    return kCommands[static_cast<std::size_t>(id)];
}

// Tools are listed from left to right, and a separator goes where `group` changes. As with the
// commands, the caller leaves out those not installed.
std::span<const eToolbarEntry> toolbarCatalogue()
{
    return kTools;
}
