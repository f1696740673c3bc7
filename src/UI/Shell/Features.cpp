/*
 * Gathers the install functions of the features in one call, so that the caller has to know none
 * of them.
 */
#include "UI/Shell/Features.h"

#include "UI/Developer/DeveloperFeature.h"
#include "UI/Displays/DisplaysFeature.h"
#include "UI/HardwareTools/HardwareToolsFeature.h"
#include "UI/Help/HelpEditorFeature.h"
#include "UI/Help/HelpFeature.h"
#include "UI/LogGraph/LogGraphFeature.h"
#include "UI/Parameters/PinsFeature.h"
#include "UI/Parameters/VariablesFeature.h"
#include "UI/Plots/PlotsFeature.h"
#include "UI/Projects/CompareFeature.h"
#include "UI/Projects/ProjectImporter.h"
#include "UI/Projects/ProjectsFeature.h"
#include "UI/Scope/ScopeFeature.h"
#include "UI/Settings/SettingsFeature.h"
#include "UI/Settings/StrategiesDialog.h"
#include "UI/Shell/BasicCommands.h"
#include "UI/Tables/AutotuneFeature.h"
#include "UI/Tables/TablesFeature.h"
#include "UI/UserLogic/UserLogicFeature.h"
#include "UI/Wizards/WizardsFeature.h"
#include "UI/Workspace/DesktopsFeature.h"
#include "UI/Workspace/MainTreeView.h"

// A new feature needs its header above and its call here. The calls run in the order written, and
// an exception from one leaves those after it uninstalled. As the definitions are loaded later, an
// install function may register handlers that look up parameters, but must not look them up
// itself.
void installFeatures()
{
    installBasicCommands();
    installDesktopsFeature();
    installProjectsFeature();
    installCompareFeature();
    installTablesFeature();
    installAutotuneFeature();
    installVariablesFeature();
    installLogGraphFeature();
    installPlotsFeature();
    installWizardsFeature();
    installHardwareToolsFeature();
    installUserLogicFeature();
    installV2ImportFeature();
    installScopeFeature();
    installPinsFeature();
    installDisplaysFeature();
    installDeveloperFeature();
    installProjectTreeFeature();
    installHelpFeature();
    installHelpEditorFeature();
    installSettingsFeature();
}
