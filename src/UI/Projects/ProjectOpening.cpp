/*
 * Replaces the open project with one from a file or with a new one, then writes the result to a
 * connected ECU. Both flows ask and check first and replace the project near the end, so a refusal
 * on the way leaves it open. The ECU's firmware version is read once at the start, decides the
 * version to load, and is compared again just before the replacement. Without an ECU the version
 * comes from the file or from the user. Failures travel as eStatus, and reportUnless shows them.
 */
#include "UI/Projects/ProjectOpening.h"

#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/OpenProject.h"
#include "Application/Projects/ProjectFile.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "UI/Projects/ProjectSaving.h"
#include "UI/Projects/WriteProject.h"
#include "UI/Widgets/WindowPrompts.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/xml/xml.h>

namespace {

/// Enter must never be what overwrites the tune of a running engine.
bool confirmRisk(const wxString& question, const wxString& caption)
{
    return userPrompts().showMessage({.text = question,
                                      .caption = caption,
                                      .buttons = eButtons::YesNo,
                                      .icon = eMessageIcon::Question,
                                      .defaultsToNo = true}) == eAnswer::Yes;
}

/// The firmware version of the connected ECU; nothing without one.
std::optional<int> ecuVersion()
{
    return g_communication.isConnected() ? std::optional(g_communication.versionInfo().firmwareVersion) : std::nullopt;
}

// Turns a status into a bool and shows its reason on failure, so that steps can be chained and the
// first failure both reports itself and stops the rest.
bool reportUnless(const eStatus& status, eText caption)
{
    if (!status)
        userPrompts().showMessage(
            {.text = status.reason(), .caption = getText(caption), .icon = eMessageIcon::Warning});
    return static_cast<bool>(status);
}

eStatus readProject(const wxString& path, wxXmlDocument& document)
{
    // The steps build on each other: the document's version is looked at only after reading and
    // checking have succeeded.
    if (eStatus status = readProjectDocument(path, document); !status)
        return status;
    if (eStatus status = checkProjectDocument(document); !status)
        return status;
    // Nobody here knows what has changed in a firmware newer than this program.
    if (projectVersionOf(document) > newestShippedVersion())
        return eStatus::failure(getText(eText::DefinitionUnavailable));
    return {};
}

std::optional<int> askVersionOffline(int projectVersion)
{
    const int newest = newestShippedVersion();
    // No question when the version's definition is already loaded or is the newest one. Say 100,
    // 110 and 120 are shipped and 110 is loaded: a project of 110 or 120 passes here, one of 100
    // gets the question with three answers, and one of 105 can only be converted to 120.
    if (projectVersion == loadedDefinitionVersion() || projectVersion == newest)
        return projectVersion;

    const wxString own = firmwareVersionText(projectVersion);
    const wxString latest = firmwareVersionText(newest);
    if (!isVersionShipped(projectVersion)) {
        const wxString question = formatText(eText::AskConvertUnknownFirmware, own, latest);
        const eAnswer answer = userPrompts().showMessage({.text = question,
                                                          .caption = getText(eText::OpenProject),
                                                          .buttons = eButtons::YesNo,
                                                          .icon = eMessageIcon::Question});
        // No gives up the opening here, as there is no definition to load the project with. In the
        // question below, No keeps the project's own version.
        return answer == eAnswer::Yes ? std::optional(newest) : std::nullopt;
    }

    const eAnswer answer = userPrompts().showMessage({
        .text = formatText(eText::AskConvertOffline, own, firmwareVersionText(loadedDefinitionVersion()), latest),
        .caption = getText(eText::OpenProject),
        .buttons = eButtons::YesNoCancel,
        .icon = eMessageIcon::Question,
        .yesLabel = formatText(eText::ConvertToFirmware, latest),
        .noLabel = formatText(eText::LoadFirmwareDefinition, own),
    });
    // Has to come first, since the next line takes whatever is not Yes for the wish to keep the
    // project's version.
    if (answer == eAnswer::Cancel)
        return std::nullopt;
    return answer == eAnswer::Yes ? newest : projectVersion;
}

wxString uploadQuestion(int projectVersion, int firmwareVersion)
{
    const wxString own = firmwareVersionText(projectVersion);
    const wxString ecu = firmwareVersionText(firmwareVersion);
    if (projectVersion == firmwareVersion)
        return getText(eText::AskWriteProjectToEcu);
    if (projectVersion < firmwareVersion)
        return formatText(eText::AskConvertForEcu, own, ecu, ecu);
    return formatText(eText::AskConvertNewerForEcu, own, ecu, ecu);
}

/// One question for both what the load has to say and what it does to an ECU.
bool confirmOpening(const wxString& warning, int projectVersion, std::optional<int> ecu)
{
    // With no warning and no ECU there is nothing to ask, and the answer is true. A warning always
    // brings a question, also offline.
    if (warning.empty())
        return !ecu || confirmRisk(uploadQuestion(projectVersion, *ecu), getText(eText::PleaseConfirm));
    const wxString question = ecu ? uploadQuestion(projectVersion, *ecu) : getText(eText::AskOpenProject);
    return userPrompts().showMessage({.text = warning + "\n\n" + question,
                                      .caption = getText(eText::Warning),
                                      .buttons = eButtons::YesNo,
                                      .icon = eMessageIcon::Warning,
                                      .defaultsToNo = true}) == eAnswer::Yes;
}

/// The answers were about the ECU, or the lack of one, that was there when the questions began.
eStatus checkSameEcu(std::optional<int> ecu)
{
    // Two empty values are equal, so staying offline passes. An ECU that has come, gone or now
    // reports another version fails.
    return ecu == ecuVersion() ? eStatus() : eStatus::failure(getText(eText::ConnectionChangedProjectKept));
}

void writeToEcu()
{
    if (!writeProjectToEcu(true, true))
        showError(getText(eText::ProjectUploadFailed));
}

constexpr int kMostListedVersions = 10;

std::optional<int> askVersionOfNewProject()
{
    std::vector<int> versions = shippedVersions();
    if (versions.empty()) {
        showError(getText(eText::NoFirmwareDefinitions));
        return std::nullopt;
    }
    std::ranges::reverse(versions);
    // The labels must keep the order of the versions, because the index of the selected label
    // picks the version at the end.
    wxArrayString labels;
    for (const int version : versions)
        labels.Add("FW " + firmwareVersionText(version));
    wxSingleChoiceDialog dialog(dialogParent(), getText(eText::AskProjectFirmware), getText(eText::NewProject), labels);
    // The list reckons with lower rows than GTK draws, and would scroll to show a third version.
    for (wxWindow* child : dialog.GetChildren()) {
        if (auto* list = dynamic_cast<wxListBox*>(child)) {
            // The height allows one row more than is listed, at one and a half character heights
            // each. Three versions at a character height of 16 give 4 * 16 * 3 / 2 = 96; from ten
            // versions on it stays at 264, and a longer list scrolls.
            const int rows = std::min(static_cast<int>(labels.size()), kMostListedVersions);
            list->SetMinClientSize(wxSize(-1, (rows + 1) * list->GetCharHeight() * 3 / 2));
            // The dialog was laid out with the old height, so its size has to be worked out again
            // from the new minimum.
            dialog.GetSizer()->SetSizeHints(&dialog);
        }
    }
    dialog.FindWindow(wxID_OK)->SetLabel(getText(eText::Ok));
    dialog.FindWindow(wxID_CANCEL)->SetLabel(getText(eText::Cancel));
    return dialog.ShowModal() == wxID_OK ? std::optional(versions[dialog.GetSelection()]) : std::nullopt;
}

} // namespace

void openProjectFile(const wxString& path, eProjectOrigin origin)
{
    wxXmlDocument document;
    // The document is captured by reference, so the caption follows what has been read by the time
    // of each call.
    const auto succeeded = [&document](const eStatus& status) {
        return reportUnless(status, isPreviousGeneration(document) ? eText::Warning : eText::OpenProject);
    };
    if (!succeeded(readProject(path, document)))
        return;
    // Saving may replace the very file that is being opened, so it is read once more.
    if (hasUnsavedChanges() && !(settleUnsavedChanges() && succeeded(readProject(path, document))))
        return;

    const int projectVersion = projectVersionOf(document);
    const std::optional<int> ecu = ecuVersion();
    // A connected ECU settles the version without a question, as the project is going to be
    // written to it.
    const std::optional<int> version = ecu ? ecu : askVersionOffline(projectVersion);
    if (!version)
        return;
    // Tried before the user is asked, so that a load that cannot work ends here and its warnings
    // become part of the question.
    const eProjectLoad rehearsal = rehearseProject(document, *version);
    if (!succeeded(rehearsal.status) || !confirmOpening(rehearsal.warning, projectVersion, ecu))
        return;
    // The ECU is compared after the last question, since the connection can change while a dialog
    // is open, and before the replacement, which must not happen for a different version.
    if (!succeeded(checkSameEcu(ecu)) || !succeeded(replaceOpenProject(document, *version, path)))
        return;
    // Comes after the replacement, which was given the path. Without a path, the next save asks
    // for a name and does not write over the base map.
    if (origin == eProjectOrigin::BaseMap)
        g_memoryMap.projectPath.clear();
    writeToEcu();
}

void newProject()
{
    const std::optional<int> ecu = ecuVersion();
    wxString question = getText(eText::AskNewProject);
    if (ecu)
        question += "\n\nThe new project will also be written to the connected ECU.";
    if (!confirmRisk(question, getText(eText::NewProject)))
        return;

    const std::optional<int> version = ecu ? ecu : askVersionOfNewProject();
    // An empty version means that the choice was cancelled or already reported, so nothing more is
    // said. The upload runs only after the new project has been started.
    if (version && reportUnless(checkSameEcu(ecu), eText::NewProject) &&
        reportUnless(startNewProject(*version), eText::NewProject))
        writeToEcu();
}
