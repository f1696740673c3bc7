#include "UI/Parameters/PinsFeature.h"

#include "Application/Checks/WiringTable.h"
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/UserComment.h"
#include "Common/AppIdentity.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "UI/Parameters/AssignmentLists.h"
#include "UI/Parameters/UserComment.h"
#include "UI/Parameters/UserNamesWnd.h"
#include "UI/Parameters/VehicleVin.h"
#include "UI/Widgets/WindowPrompts.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/WindowRegistry.h"

namespace {

constexpr int kFirstVersionWithVin = 3039;

void generateWiringTable()
{
    const auto path =
        userPrompts().askFile({.purpose = eFileRequest::Purpose::Save,
                               .title = "Generate wiring table",
                               .folder = ".",
                               .name = g_fernlowModel ? "qyx_fernlow_wiring.html" : "qyx_glorn_wiring.html",
                               .filter = formatText(eText::FilesOfKind, "HTML") + " (*.html)|*.html"});
    if (!path)
        return;
    if (const eStatus status = buildWiringTable(*path, g_fernlowModel, g_memoryMap, g_configTree))
        userPrompts().showMessage({.text = getText(eText::WiringTableGenerated)});
    else
        showError(getText(eText::WiringTableFailed) + "\n\n" + status.reason());
}

void editComment()
{
    const std::optional<wxString> comment = readUserComment(g_memoryMap);
    if (!comment) {
        userPrompts().showMessage({.text = getText(eText::CommentNeedsNewerFirmware),
                                   .caption = getText(eText::AbnormalTermination),
                                   .icon = eMessageIcon::Error});
        return;
    }
    eUserComment dialog(dialogParent(), *comment);
    if (dialog.ShowModal() == wxID_OK)
        writeUserComment(g_memoryMap, dialog.text());
}

void installNamesCommand(eCommandId id, const eUserNamesGroup& group)
{
    g_commands.install(id, {[group] { eUserNamesWnd(dialogParent(), group).fitToContent(450); }});
}

} // namespace

void installPinsFeature()
{
    g_commands.install(eCommandId::ShowAssignedOutputs, {[] { eOutputsList(dialogParent()).ShowModal(); }});
    g_commands.install(eCommandId::ShowAssignedInputs, {[] { eInputsList(dialogParent()).ShowModal(); }});
    g_commands.install(eCommandId::WiringTable, {generateWiringTable});

    installNamesCommand(eCommandId::NameOutputs, {"User names - outputs", 0, 22});
    installNamesCommand(eCommandId::NameAnalogInputs, {"User names - analog inputs", 22, 18});
    installNamesCommand(eCommandId::NameSwitches, {"User names - switches", 40, 23});
    installNamesCommand(eCommandId::NameCanSwitches, {"User names - CAN switches", 63, 24});

    g_commands.install(eCommandId::VehicleVin,
                       {[] { eVehicleVin(dialogParent()).ShowModal(); },
                        [] { return g_communication.versionInfo().firmwareVersion >= kFirstVersionWithVin; }});
    g_commands.install(eCommandId::ProjectComment, {editComment});
    g_windowRegistry.registerWizard("eComment", [](const eParamBlock&) { editComment(); });
}
