/*
 * Connects the project comparator and the partial export and import to the workspace. Both
 * transfers can start from a command, with nothing preselected, or as a service of a child window,
 * whose parameter block is then ticked in advance. They share one selection dialog; export then
 * asks for a file, while import has read its file before the dialog opens. Import changes the
 * memory map first and writes to the ECU afterwards.
 */
#include "UI/Projects/CompareFeature.h"

#include "Application/Definitions/TreeNode.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/WorkspaceEvents.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Projects/ExportSelectedDataDialog.h"
#include "UI/Projects/ProjectCompare.h"
#include "UI/Projects/ProjectSaving.h"
#include "UI/Projects/WriteProject.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/StatusBar.h"
#include "UI/Workspace/WindowRegistry.h"

namespace {

/// By name, because a block does not outlive a change of definition behind a dialog.
using ePreselection = std::optional<eDataSelection>;

// Pairs of a label and its patterns, separated by bars. The first pair accepts partial and whole
// projects alike, so the user need not know which kind a file is.
wxString importFilter()
{
    return getText(eText::SupportedProjectFiles) +
           " (*.qyx3part;*.qyxg3part;*.qyx3;*.qyxg3)|*.qyx3part;*.qyxg3part;*.qyx3;*.qyxg3|" +
           getText(eText::PartialProjectFiles) + " (*.qyx3part;*.qyxg3part)|*.qyx3part;*.qyxg3part|" +
           getText(eText::V3ProjectFiles) + " (*.qyx3;*.qyxg3)|*.qyx3;*.qyxg3";
}

// A window without a parameter block gives an empty preselection, the same as starting from a
// command.
ePreselection blockOf(const eChildFrame& window)
{
    return window.paramBlock() ? ePreselection(selectionOf(*window.paramBlock())) : std::nullopt;
}

// An empty result means that the user cancelled. The selection is copied out before the dialog is
// destroyed.
std::optional<eDataSelection> askSelection(eText title, const wxString& message, eSelectionTree items,
                                           const ePreselection& preselection)
{
    eExportSelectedDataDialog dialog(g_mainFrame, getText(title), message, std::move(items));
    if (preselection)
        dialog.preselect(*preselection);
    return dialog.ShowModal() == wxID_OK ? std::optional(dialog.selection()) : std::nullopt;
}

void exportSelectedData(const ePreselection& preselection)
{
    const auto selection =
        askSelection(eText::ExportSelectedData,
                     "Select variables and tables to export. Selecting a parent selects everything below it.",
                     eSelectionTree(g_memoryMap), preselection);
    // Cancelling either dialog ends the export silently; an outcome is reported only once saving
    // was tried.
    if (!selection)
        return;
    const wxString extension = partialProjectExtension();
    const auto path =
        userPrompts().askFile({.purpose = eFileRequest::Purpose::Save,
                               .title = getText(eText::ExportSelectedData),
                               .folder = projectFolder(),
                               .filter = getText(eText::PartialProjectFiles) + " (*" + extension + ")|*" + extension});
    if (!path)
        return;
    reportOutcome(savePartialProject(g_memoryMap, *path, *selection), getText(eText::SelectedDataExported));
}

/// Cancelling is no failure.
eStatus importFile(const wxString& path, const ePreselection& preselection)
{
    wxXmlDocument document;
    if (!readProjectDocument(path, document))
        return eStatus::failure(getText(eText::NotAProjectOrPartial));
    eImportSource source;
    // The file is interpreted with the memory map at hand, and this must succeed before its
    // contents can be offered.
    if (eStatus status = source.load(document, g_memoryMap); !status)
        return status;

    // The tree shows the model of the file, not the open project. It is given a pointer to the
    // contents, so source has to outlive the dialog.
    const auto selection = askSelection(eText::ImportSelectedData, getText(eText::SelectToImport),
                                        eSelectionTree(source.model(), &source.contents()), preselection);
    // An empty status counts as success, so the caller shows no error.
    if (!selection)
        return {};
    if (eStatus status = source.importInto(g_memoryMap, *selection); !status)
        return status;
    // Published before the upload, since the labels may have changed in the memory map whether or
    // not the ECU accepts the data.
    workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    // The import is already in the memory map at this point, and a failed upload does not take it
    // back.
    if (!writeProjectToEcu(true, false))
        return eStatus::failure(getText(eText::ImportUploadFailed));
    g_mainFrame->statusBar().showNotice(getText(eText::SelectedDataImported));
    return {};
}

void importSelectedData(const ePreselection& preselection)
{
    const wxString title = getText(eText::ImportSelectedData);
    const auto path = userPrompts().askFile({.title = title, .folder = projectFolder(), .filter = importFilter()});
    if (!path)
        return;
    // The steps of importFile() only return their reasons; this is the one place that shows them.
    if (const eStatus status = importFile(*path, preselection); !status)
        userPrompts().showMessage({.text = status.reason(), .caption = title, .icon = eMessageIcon::Error});
}

} // namespace

void installCompareFeature()
{
    // The opener keeps this object alive, so comparators opened one after another work on the same
    // comparison.
    const auto comparison = std::make_shared<eProjectComparison>(g_memoryMap, g_compareMemoryMap);
    // The comparator's title goes on with the name of its file.
    g_windowRegistry.registerWindow(
        eWindowKind::Comparator,
        {.opener = [comparison](const eWindowRequest&) { return new eProjectCompare(comparison); },
         .hasOwnTitle = true});
    g_windowRegistry.provideService(eWindowService::ExportPartial,
                                    [](eChildFrame& window) { exportSelectedData(blockOf(window)); });
    g_windowRegistry.provideService(eWindowService::ImportPartial,
                                    [](eChildFrame& window) { importSelectedData(blockOf(window)); });

    using enum eCommandId;
    // The same lambdas serve as commands without a window, hence the empty preselections below.
    g_commands.install(CompareProject, {[] { g_windowRegistry.open(eWindowId::comparator(), false); }});
    g_commands.install(ExportSelectedData, {[] { exportSelectedData({}); }});
    g_commands.install(ImportSelectedData, {[] { importSelectedData({}); }});
}
