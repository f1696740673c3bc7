#pragma once

#include <functional>
#include <optional>
#include <vector>

/// Every command of the main window. Text, key, icon, menu place and basic enabling rule: CommandCatalogue.cpp.
enum class eCommandId {
    // File
    NewProject,
    OpenProject,
    OpenBaseMap,
    SaveProject,
    SaveProjectAs,
    SaveProjectAsXml,
    ExportSelectedData,
    ImportSelectedData,
    ImportV2Project,
    CompareProject,
    RestoreDefaults,
    MakePermanent,
    Exit,
    // Edit
    Undo,
    Redo,
    ShowUndoList,
    ProjectComment,
    VehicleVin,
    NameOutputs,
    NameAnalogInputs,
    NameSwitches,
    NameCanSwitches,
    // Desktops
    RestoreDesktops,
    StoreDesktops,
    OpenDesktopsTemplate,
    SaveDesktopsTemplate,
    NextDesktop,
    PreviousDesktop,
    // Tools
    Scope,
    GraphLog,
    TuneDisplay,
    Autotune,
    Logbook,
    DbwCalibration,
    CalibrateWbo,
    TestOutputs,
    DiffOilBleed,
    UserCanStream,
    ShowAssignedOutputs,
    ShowAssignedInputs,
    WiringTable,
    CustomizeKeys,
    Configure3DTables,
    AvailableStrategies,
    GeneralOptions,
    ExportVariables,
    BuildMemoryMap,
    // Window
    NextWindow,
    PreviousWindow,
    TileVertically,
    TileHorizontally,
    CloseAllWindows,
    ToggleHistoryLines,
    ToggleTreePanel,
    SwitchTreeAndWindows,
    CollapseTree,
    FullScreen,
    // Help
    GeneralHelp,
    ShowPinout,
    ToggleHelpPanel,
    HelpEditor,
};

/// What a feature supplies for one of its commands.
struct eCommandHandler {
    std::function<void()> run;
    /// A condition on top of the catalogue's rule, which already covers a busy link and a missing ECU.
    std::function<bool()> isEnabled = {};
    /// Makes the menu entry a check item.
    std::function<bool()> isChecked = {};
};

/// The commands that features have installed. Menus and the toolbar show these and no others.
class eCommandTable {
public:
    /// `g_commands.install(eCommandId::Scope, {openScope});`
    void install(eCommandId id, eCommandHandler handler);

    /// False too for a developer command outside developer mode.
    bool isInstalled(eCommandId id) const;
    bool isEnabled(eCommandId id) const;
    bool isCheckable(eCommandId id) const;
    bool isChecked(eCommandId id) const;

    /// Does nothing, and answers false, unless the command is installed and enabled.
    bool run(eCommandId id) const;

    void clear();

private:
    const eCommandHandler* find(eCommandId id) const;

    /// By id: the menus ask for every command at each idle moment, and a tree of handlers spread over the heap cost
    /// a cache miss at nearly every step.
    std::vector<std::optional<eCommandHandler>> m_handlers;
};

extern eCommandTable g_commands;

/// The toolkit id of a command. An event with this id, from a tool of any document window, reaches the command.
constexpr int commandWindowId(eCommandId id)
{
    constexpr int kFirstCommandWindowId = 7000;
    return kFirstCommandWindowId + static_cast<int>(id);
}
