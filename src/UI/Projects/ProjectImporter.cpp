/*
 * Imports a V2 project over the open one and shows a log of what was done. The installed command
 * runs runImport, which puts its questions before it lets importV2Project work on g_memoryMap. The
 * importer fills an eImportLog, and this is moved into the dialog after a failure as well as after
 * a success. Only a success is announced to the other windows and passed on to writeProjectToEcu.
 */
#include "UI/Projects/ProjectImporter.h"

#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/V2Import/V2Project.h"
#include "Application/WorkspaceEvents.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "Platform/Files.h"
#include "UI/Native/Toolkit.h"
#include "UI/Projects/ProjectSaving.h"
#include "UI/Projects/WriteProject.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowPrompts.h"
#include "UI/Workspace/Commands.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

wxTextAttr lookOf(eImportLog::Style style)
{
    // Sections and warnings are both bold; the size sets the first apart and the colour the
    // second.
    wxFont font = themeFont(style == eImportLog::Style::Plain ? eFontRole::Normal : eFontRole::Bold);
    if (style == eImportLog::Style::Section)
        font.SetPointSize(14);
    return {themeColour(style == eImportLog::Style::Warning ? eTone::Danger : eTone::Text), wxNullColour, font};
}

bool confirm(eText question, eText caption)
{
    return userPrompts().showMessage({.text = getText(question),
                                      .caption = getText(caption),
                                      .buttons = eButtons::YesNo,
                                      .icon = eMessageIcon::Question}) == eAnswer::Yes;
}

void runImport()
{
    if (!confirm(eText::AskV2Import, eText::Information))
        return;
    const auto path = userPrompts().askFile({.title = getText(eText::ImportProjectDialog),
                                             .folder = ".",
                                             .filter = getText(eText::ProjectFiles) + " (*.qyxg)|*.qyxg"});
    // The order matters, as the first refusal ends the import: a cancelled file dialog asks
    // nothing more, unsaved changes are settled next, and the question about the ECU comes last
    // and only while one is connected.
    if (!path || !settleUnsavedChanges() ||
        (g_communication.isConnected() && !confirm(eText::AskWriteProjectToEcu, eText::PleaseConfirm)))
        return;

    eImportLog log;
    if (const eStatus status = importV2Project(*path, g_memoryMap, log); !status) {
        // The importer still opens, with the log of what was done: nothing.
        userPrompts().showMessage(
            {.text = status.reason(), .caption = getText(eText::Error), .icon = eMessageIcon::Error});
        eProjectImporter(dialogParent(), std::move(log)).ShowModal();
        return;
    }
    // Published before the upload, because the project in memory has already changed, whether or
    // not the ECU then accepts it.
    workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    workspaceEvents().publish(eWorkspaceEvent::TitleChanged);
    // Called without an ECU too: it then uploads nothing, answers true and still has the windows
    // refreshed. The message therefore stands for a failed upload only.
    if (!writeProjectToEcu(true, true))
        showError(getText(eText::ProjectUploadFailed));
    eProjectImporter(dialogParent(), std::move(log)).ShowModal();
}

} // namespace

eProjectImporter::eProjectImporter(wxWindow* parent, eImportLog log)
    : wxDialog(parent, wxID_ANY, "V2 importer", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_log(std::move(log))
{
    auto* text = new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, scaled(wxSize(840, 820)),
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
    setTextMargins(*text, scaled(10));
    for (const eImportLog::eEntry& entry : m_log.entries) {
        // The default style applies to text appended after it, so it has to be set before each
        // entry.
        text->SetDefaultStyle(lookOf(entry.style));
        text->AppendText(entry.text);
    }
    // Appending leaves the insertion point at the end; the log should open at its first entry.
    text->SetInsertionPoint(0);
    text->ShowPosition(0);

    auto* ok = new wxButton(this, wxID_OK, getText(eText::Ok));
    ok->SetDefault();
    // The text control would otherwise be the first to get the focus, and keys would go there
    // instead of to the button.
    ok->SetFocus();
    auto* save = new wxButton(this, wxID_ANY, "Save log...");
    save->Bind(wxEVT_BUTTON, &eProjectImporter::OnSaveImportLog, this);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, scaled(8)));
    buttons->Add(save);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(text, wxSizerFlags(1).Expand().Border(wxALL, scaled(10)));
    column->Add(buttons, wxSizerFlags().Right().Border(wxRIGHT | wxBOTTOM, scaled(10)));
    SetSizer(column);
    fitToWorkArea(*this);
}

void eProjectImporter::OnSaveImportLog(wxCommandEvent&)
{
    const auto path = userPrompts().askFile({.purpose = eFileRequest::Purpose::Save,
                                             .title = getText(eText::SaveImportLog),
                                             .filter = getText(eText::TextFiles) + " (*.txt)|*.txt"});
    if (!path)
        return;
    // The status is true on success, so the first branch is the good news; a failure shows the
    // reason it carries. The text is written as UTF-8.
    if (const eStatus status = safeReplace(*path, m_log.plainText().utf8_string()))
        userPrompts().showMessage({.text = getText(eText::FileSaved), .caption = getText(eText::Information)});
    else
        showError(getText(eText::CannotSaveFile) + "\n\n" + status.reason());
}

void installV2ImportFeature()
{
    g_commands.install(eCommandId::ImportV2Project, {runImport});
}
