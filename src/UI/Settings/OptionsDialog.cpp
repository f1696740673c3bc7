#include "UI/Settings/OptionsDialog.h"

#include "Application/Settings/OptionsDraft.h"
#include "Application/WorkspaceEvents.h"
#include "Common/AppIdentity.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Settings/SettingsDialog.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/QyxFrame.h"

namespace {

using enum eOption;

/// Numbers the labels from `first` on.
ePropertyChoices choicesOf(std::initializer_list<const char*> labels, int first = 0)
{
    ePropertyChoices choices;
    for (const char* label : labels)
        choices.push_back({label, first++});
    return choices;
}

ePropertyChoices sizes()
{
    return choicesOf({"Small", "Medium", "Big"});
}

void fillGeneralPage(eSettingsPage& page, eOptionsDraft& draft)
{
    ePropertyChoices languages;
    for (int language = 0; language < kLanguageCount; ++language)
        languages.push_back({getLanguageName(language), language});

    page.addChoice(getText(eText::Language), languages, draft.number(UiLanguage));
    page.addChoice("Appearance", choicesOf({"Standard", "Dark mode"}), draft.darkMode);
    page.addChoice("Units", choicesOf({"Metric", "Imperial (experimental)"}), draft.number(UsedUnits));
    page.addCheckBox("Windows snap", draft.windowsSnap);
    page.addSpinCtrl("Parameters panel size", draft.panelSize, eAppConfig::kMinPanelSize, eAppConfig::kMaxPanelSize);
    page.addCheckBox("Show toolbar", draft.flag(EnableToolbar));
    page.addCheckBox("Mark modified cells", draft.flag(MarkModifiedCells));
    page.addCheckBox("Load ECU desktops", draft.flag(LoadEcuDesktops));
}

void fill2dTablesPage(eSettingsPage& page, eOptionsDraft& draft)
{
    page.addChoice("New 2D table size", sizes(), draft.number(Table2dDefaultSize));
    page.addColourPicker("Tables colour", draft.tablesColour);
    page.addCheckBox("Filled tables", draft.flag(Filled2dTables));
}

void fill3dTablesPage(eSettingsPage& page, eOptionsDraft& draft)
{
    page.addChoice("Colour scheme",
                   choicesOf({"Standard", "Blue-violet", "Blue-green-red", "Engineering green (Dark mode only)"}),
                   draft.colourScheme);
    page.addCheckBox("Load on Y axis", draft.loadOnYAxis);
    page.addCheckBox("Display square tables", draft.squareTables);
    page.addChoice("New 3D table appearance", choicesOf({"Table and graph", "Only table"}), draft.tablesApperance);
    page.addChoice("New 3D table size", sizes(), draft.tablesDefaultSize);
    page.addCheckBox("Cubic 3D graph", draft.flag(Cubic3dGraph));
    page.addSpinCtrl("History line time (s)", draft.number(Table3dHistoryLineTime), 0, 10);
}

void fillLoggingPage(eSettingsPage& page, eOptionsDraft& draft)
{
    page.addCheckBox("Stop logging when paused", draft.flag(StopLoggingWhenPaused));
    page.addCheckBox("Auto save logs", draft.flag(AutosaveLog));
    page.addCheckBox("Display system time", draft.flag(DisplaySystemTime));
    page.addCheckBox("Display min values marks", draft.flag(LogDisplayMinMark));
    page.addCheckBox("Display max values marks", draft.flag(LogDisplayMaxMark));
    page.addCheckBox("Display channel frequency", draft.flag(LogDisplayFrequency));
}

void fillGaugesPage(eSettingsPage& page, eOptionsDraft& draft)
{
    page.addChoice("Default gauge size", sizes(), draft.number(GaugesSize));
    page.addChoice("Default gauge type", choicesOf({"Round gauge", "Value", "Bar"}), draft.number(DefaultGaugeType));
    page.addChoice("Round gauge style", choicesOf({"eVorn", "eVorn - Deep ocean", "eVorn - Amber gold"}, 1),
                   draft.number(GaugesStyle));
}

void fillAutotunePage(eSettingsPage& page, eOptionsDraft& draft)
{
    page.addSpinCtrl("RTA algorithm", draft.number(RealTimeAutotuneAlgorithm), 0, 3);
    page.addSpinCtrl("RTA delay (ms)", draft.number(RealTimeAutotuneDelay), 200, 2000, 40);
    page.addSpinCtrl("RTA power factor (%)", draft.number(RealTimeKpower), 10, 200);
}

void fillStartupPage(eSettingsPage& page, eOptionsDraft& draft)
{
    page.addCheckBox("Don't ask at app exit", draft.flag(DontAskOnExit));
    page.addDirectoryPicker("Data directory", draft.dataDirectory);
    page.addChoice("Configuration files",
                   choicesOf({"Config and devices: DATA directory", "Config and devices: DEFAULT directory",
                              "Config: DEFAULT / devices: DATA directory"}),
                   draft.configLocation, true);
    page.addChoice("Default startup ECU",
                   choicesOf({"Ask at startup", "Start with GLORN project", "Start with FERNLOW project"}),
                   draft.startupDeviceType);
}

struct eOptionsPage {
    const char* id;
    eText title;
    eText description;
    void (*fill)(eSettingsPage&, eOptionsDraft&);
};

constexpr eOptionsPage kPages[] = {
    {"general", eText::SettingsGeneral, eText::SettingsGeneralHint, fillGeneralPage},
    {"tables2d", eText::Settings2dTables, eText::Settings2dTablesHint, fill2dTablesPage},
    {"tables3d", eText::Settings3dTables, eText::Settings3dTablesHint, fill3dTablesPage},
    {"logging", eText::SettingsLogging, eText::SettingsLoggingHint, fillLoggingPage},
    {"gauges", eText::SettingsGauges, eText::SettingsGaugesHint, fillGaugesPage},
    {"autotune", eText::SettingsAutotune, eText::SettingsAutotuneHint, fillAutotunePage},
    {"other", eText::SettingsStartup, eText::SettingsStartupHint, fillStartupPage},
};

bool edit(eOptionsDraft& draft)
{
    eSettingsDialog dialog(g_mainFrame, getText(eText::MenuGeneralOptions));
    for (const eOptionsPage& page : kPages)
        page.fill(dialog.addCategory(page.id, getText(page.title), getText(page.description)), draft);
    return dialog.showModal();
}

void tellRestartRequired()
{
    userPrompts().showMessage({.text = getText(eText::RestartRequired),
                               .caption = getText(eText::Information),
                               .icon = eMessageIcon::Warning});
}

void restartApplication()
{
    if (!g_mainFrame->restart(g_fernlowModel ? eDeviceModel::Fernlow : eDeviceModel::Glorn))
        userPrompts().showMessage({.text = getText(eText::SettingsRestartFailed),
                                   .caption = getText(eText::Information),
                                   .icon = eMessageIcon::Error});
    // Kept by an exit check, a save of the log under way or the user's Cancel: the change still waits for a restart.
    else if (!g_childrenManager.isClosing() && !g_mainFrame->isEnding())
        tellRestartRequired();
}

} // namespace

void showOptionsDialog()
{
    eOptionsDraft draft;
    if (!edit(draft))
        return;
    const bool needsRestart = draft.apply();
    g_mainFrame->publish(eAppEvent::OptionsChanged);
    workspaceEvents().modelChanged({}); // units and colours show in every window
    if (!needsRestart)
        return;

    if (userPrompts().showMessage({.text = getText(eText::AskRestartForSettings),
                                   .caption = getText(eText::RestartApplication),
                                   .buttons = eButtons::YesNo,
                                   .icon = eMessageIcon::Question}) == eAnswer::Yes)
        restartApplication();
    else
        tellRestartRequired();
}
