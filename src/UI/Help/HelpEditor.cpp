/*
 * Runs the dialog in which help items are edited, with all changes held in m_outline until they
 * are saved. A selection in the tree leads to loadEntry(), which copies the entry's draft into the
 * panes. An edit in the markup or the grid leads to takeEdits(), which writes the panes back to
 * the draft and the outline. Both end in showState(), which brings marks, generated text and
 * preview up to date. Saving and reverting first close the grid's cell editor, so that a
 * description still being typed is taken into the outline.
 */
#include "UI/Help/HelpEditor.h"

#include "Application/Help/HelpAuthoring.h"
#include "Application/Help/HelpEditing.h"
#include "Application/Help/HelpManager.h"
#include "Application/Help/TrackdownDocument.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Help/HelpDeadItemsOverview.h"
#include "UI/Help/HelpDescriptionGrid.h"
#include "UI/Help/HelpMarkupText.h"
#include "UI/Help/HelpOutlineTree.h"
#include "UI/Help/HelpPageView.h"
#include "UI/Help/SpecialSymbolsFrame.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/ToolStrip.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/wupdlock.h>

namespace {

constexpr const char* kBold = "**";
constexpr const char* kItalic = "__";
constexpr int kGap = 5;
constexpr int kMaxFontSize = 100;

// Any answer but OK counts as a refusal.
bool confirm(const wxString& question, eText caption)
{
    return userPrompts().showMessage({.text = question, .caption = getText(caption), .buttons = eButtons::OkCancel}) ==
           eAnswer::Ok;
}

} // namespace

eHelpEditor::eHelpEditor(wxWindow* parent, bool developerMode)
    : wxDialog(parent, wxID_ANY, "Help Editor", wxDefaultPosition, scaled(wxSize(884, 635)),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX)
{
    SetBackgroundColour(themeColour(eTone::Panel));
    auto* layout = new wxBoxSizer(wxVERTICAL);
    // The panes are built first because the toolbar's tools and font size field work on them;
    // Prepend() still puts the toolbar on top. populateTree() needs the panes as well.
    layout->Add(createPanes(), 1, wxEXPAND | wxALL, scaled(kGap));
    layout->Prepend(createToolbar(developerMode), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, scaled(kGap));
    SetSizer(layout);
    populateTree();
    CentreOnParent();
    Maximize();

    // Escape would end the dialog without asking about the changes.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CLOSE_WINDOW, &eHelpEditor::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &eHelpEditor::OnCharHook, this);
}

wxSizer* eHelpEditor::createPanes()
{
    m_tree = new eHelpOutlineTree(this, m_outline, true);
    m_text = new eHelpMarkupText(this, "text");
    m_grid = new eHelpDescriptionGrid(this);
    m_generated = new eHelpMarkupText(this, "generated");
    m_preview = new eHelpPageView(this);

    // An item that the tree does not know gives no entry, which empties the panes.
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) { loadEntry(m_tree->entryOf(event.GetItem())); });
    m_tree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &eHelpEditor::OnTreeRightClick, this);
    // Filling the panes from code raises neither of these two notices, so loadEntry() does not
    // count as an edit.
    m_text->onEdit = [this] { takeEdits(); };
    m_grid->Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent&) { takeEdits(); });

    const wxSizerFlags pane = wxSizerFlags(1).Expand().Border(wxALL, scaled(kGap));
    auto* editing = new wxBoxSizer(wxVERTICAL);
    editing->Add(m_text, pane);
    editing->Add(m_grid, pane);
    // Proportion() changes the flags it is called on, so each deviating pane works on a copy of
    // the shared ones.
    editing->Add(m_generated, wxSizerFlags(pane).Proportion(0));
    auto* panes = new wxBoxSizer(wxHORIZONTAL);
    panes->Add(m_tree, wxSizerFlags(pane).Proportion(2));
    panes->Add(editing, 3, wxEXPAND);
    panes->Add(m_preview, wxSizerFlags(pane).Proportion(3));
    return panes;
}

wxSizer* eHelpEditor::createToolbar(bool developerMode)
{
    auto* tools = new eToolStrip(this);
    tools->addTool({"Save help (Ctrl + Shift + S)", "save", [this] { saveAll(); }});
    tools->addTool({"Save single help file (Ctrl + S)", "saveSingle", [this] { saveSelected(); }});
    tools->addSeparator();
    tools->addTool({"Revert all changes", "restoreHelp", [this] { revertAll(); }});
    tools->addTool({"Revert changes in file", "restoreHelpSingle", [this] { revertSelected(); }});
    tools->addSeparator();
    tools->addTool({"Bold (Ctrl + B)", "bold", [this] { m_text->toggleMarker(kBold); }});
    tools->addTool({"Italic (Ctrl + I)", "italic", [this] { m_text->toggleMarker(kItalic); }});
    tools->addTool({"Insert link", "link", [this] { m_text->insertText("[Auto](help://scope ID/item ID)\n"); }});
    tools->addTool({getText(eText::HelpInsertImage), "image", [this] { insertImage(); }});
    tools->addTool({"Insert symbol", "omega", [this] { showSymbols(); }});
    const wxString summary = getText(eText::HelpMarkupSummary);
    tools->addTool({summary, "help", [summary] { userPrompts().showMessage({.text = summary}); }});
    tools->addTool({"Show help report", "log", [this] {
                        userPrompts().showMessage(
                            {.text = m_outline.report(), .caption = getText(eText::SortedByPercent)});
                    }});

    auto* fontSize = new wxSpinCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                                    kMaxFontSize, themeFont().GetPointSize());
    fontSize->SetToolTip("Font size");
    fontSize->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& event) {
        m_text->setFontSize(event.GetPosition());
        m_grid->setFontSize(event.GetPosition());
    });

    auto* moreTools = new eToolStrip(this);
    if (developerMode) {
        moreTools->addTool({"Upgrade help", "upgrade", [] { reportFailure(upgradeHelp()); }});
        moreTools->addTool({"Remove dead items", "deadItems", [this] { removeDeadItems(); }});
        moreTools->addSeparator();
    }
    for (const wxString device : {kGlornDevice, kFernlowDevice})
        moreTools->addTool({"Insert " + device, device, [this, device] { m_text->insertDeviceMarker(device); }});

    // The first strip keeps its full width; the second one takes whatever room is left.
    tools->SetMinSize({tools->fullWidth(), tools->GetEffectiveMinSize().y});
    auto* toolbar = new wxBoxSizer(wxHORIZONTAL);
    toolbar->Add(tools, 0, wxALIGN_CENTER_VERTICAL);
    toolbar->Add(fontSize, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, scaled(kGap));
    toolbar->Add(moreTools, 1, wxALIGN_CENTER_VERTICAL);
    return toolbar;
}

void eHelpEditor::populateTree()
{
    // m_entry is an index into the outline that is about to be replaced, so the entry is unloaded
    // while that outline is still whole.
    loadEntry(std::nullopt);
    // The outline is assigned in place because the tree holds a reference to it. Until populate()
    // has run, the tree still has the old items, and updateEntries() would look up entries that
    // are gone.
    m_outline = {};
    wxString failures;
    // All three sources are read in this order even when one fails, and the reasons are gathered
    // into a single message, one to a line.
    for (const eStatus& read : {m_outline.addConfigTree(), m_outline.addMiscItems(), m_outline.addGeneralHelp()})
        failures << (read || failures.empty() ? "" : "\n") << read.reason();
    m_tree->populate();
    reportFailure(failures.empty() ? eStatus() : eStatus::failure(failures));
}

// Selecting the tree item raises the selection event, and that loads the entry. A topic that is
// not in the outline leaves the selection as it is.
void eHelpEditor::select(const eHelpTopic& topic)
{
    m_tree->select(topic);
    m_text->SetFocus();
}

void eHelpEditor::loadEntry(std::optional<int> entry)
{
    // A description that is still being typed belongs to the item that is left.
    m_grid->DisableCellEditControl();
    // Closing the cell editor can run takeEdits(), which writes to m_entry, so the index and the
    // draft change only after that.
    m_entry = entry;
    m_draft = entry ? m_outline.draft(*entry) : eHelpDraft();
    // The markup is read-only while there is no entry, and for an entry whose topic names no item.
    m_text->load(m_draft.body, entry && !m_outline.entries()[*entry].topic.item.empty());
    m_grid->fill(m_draft.rows);
    // An item without descriptions hides the grid, and Layout() then gives its room to the markup.
    m_grid->Show(!m_draft.rows.empty());
    Layout();
    showState();
    // showState() restores the preview's old scroll position, so the return to the top for a new
    // entry has to come after it.
    m_preview->Scroll(0, 0);
}

// Takes over the whole markup and all rows at every edit, so the draft and the outline's copy stay
// equal to the panes.
void eHelpEditor::takeEdits()
{
    if (!m_entry)
        return;
    m_draft.body = m_text->GetText();
    m_draft.rows = m_grid->rows();
    m_outline.edit(*m_entry, m_draft);
    showState();
}

void eHelpEditor::showState()
{
    m_tree->updateEntries();
    // The markers compare with the draft read anew for the topic, because m_draft already contains
    // the edits.
    if (m_entry && !m_draft.rows.empty())
        m_grid->markRows(readHelpDraft(m_outline.entries()[*m_entry].topic).rows);
    m_generated->load(m_draft.generatedText(), false);

    // A new page starts at its top. The position is kept and restored so that the preview stays
    // put during typing, and the lock hides the jump.
    const wxWindowUpdateLocker frozen(m_preview);
    const wxPoint position = m_preview->GetViewStart();
    m_preview->showHtml(m_entry ? m_draft.previewHtml() : helpMarkupToHtml({}));
    m_preview->Scroll(position);
}

// Saves without a question, and refreshes the marks only when saving has succeeded.
void eHelpEditor::saveSelected()
{
    m_grid->DisableCellEditControl();
    if (m_entry && !reportFailure(m_outline.save(*m_entry)))
        showState();
}

// True at once when nothing has changed. A refused question and a failed save both give false,
// which keeps the dialog open in OnClose() and stops removeDeadItems().
bool eHelpEditor::saveAll()
{
    m_grid->DisableCellEditControl();
    const wxString changes = m_outline.listChanges();
    if (changes.empty())
        return true;
    if (!confirm(getText(eText::ItemsWereChanged) + changes, eText::ChangesFound))
        return false;
    const eStatus saved = m_outline.saveAll();
    // The marks are refreshed after a failure too.
    showState();
    return !reportFailure(saved);
}

void eHelpEditor::revertSelected()
{
    // Has to come before the revert: loadEntry() also closes the cell editor, and a description
    // taken over at that point would be written into the entry just reverted.
    m_grid->DisableCellEditControl();
    if (!confirm(getText(eText::AskRestoreCurrentFile), eText::RestoreCurrentFile) || !m_entry)
        return;
    m_outline.revert(*m_entry);
    loadEntry(m_entry);
}

void eHelpEditor::revertAll()
{
    m_grid->DisableCellEditControl();
    if (!confirm(getText(eText::AskRestoreAllFiles), eText::RestoreAllFiles))
        return;
    // The selected entry is loaded again because the panes still show its edited draft.
    m_outline.revertAll();
    loadEntry(m_entry);
}

void eHelpEditor::insertImage()
{
    const wxString folder = g_helpManager.imagesFolder();
    const std::optional<wxString> path =
        userPrompts().askFile({eFileRequest::Purpose::Open,
                               getText(eText::HelpInsertImage),
                               folder,
                               {},
                               formatText(eText::FilesOfKind, "PNG") + " (*.png)|*.png"});
    if (!path)
        return;
    // No markup comes back for a picture that cannot be named relative to the images folder, and
    // the author is told which folder to use.
    if (const std::optional<wxString> markup = imageMarkup(*path, folder))
        m_text->insertText(*markup);
    else
        showError(formatText(eText::HelpImageOutsideFolder, folder));
}

void eHelpEditor::showSymbols()
{
    // There is one symbols window at a time. The weak reference turns null once the window is
    // destroyed; the second test covers the time between its closing and its destruction.
    if (!m_symbols || wxTheApp->IsScheduledForDestruction(m_symbols))
        m_symbols = new eSpecialSymbolsFrame(this, [this](const wxString& markup) { m_text->insertText(markup); });
    m_symbols->Show();
    m_symbols->Raise();
    m_symbols->SetFocus();
}

void eHelpEditor::removeDeadItems()
{
    // After a confirmed removal populateTree() builds the outline anew and drops unsaved edits, so
    // nothing goes on until all is saved.
    if (!saveAll())
        return;
    eStatus unreadable;
    std::vector<eDeadHelpItem> dead = findDeadItems(&unreadable);
    // Items that could not be read are reported, but the overview still opens with the dead ones
    // that were found.
    reportFailure(unreadable);
    eHelpDeadItemsOverview overview(this, dead);
    if (overview.ShowModal() == wxID_OK)
        populateTree();
    else
        loadEntry(m_entry);
}

void eHelpEditor::OnClose(wxCloseEvent& event)
{
    // Cancelling the save question keeps the dialog open, so an author who wants to drop changes
    // has to revert them first. A close that cannot be vetoed goes ahead regardless.
    if (!saveAll() && event.CanVeto())
        event.Veto();
    else
        event.Skip();
}

void eHelpEditor::OnCharHook(wxKeyEvent& event)
{
    const auto is = [&](int modifiers, int key) {
        return event.GetModifiers() == modifiers && event.GetKeyCode() == key;
    };
    if (is(wxMOD_CONTROL, 'S'))
        saveSelected();
    else if (is(wxMOD_CONTROL | wxMOD_SHIFT, 'S'))
        saveAll();
    else if (is(wxMOD_CONTROL, 'B') && !m_grid->IsCellEditControlEnabled())
        m_text->toggleMarker(kBold);
    else if (is(wxMOD_CONTROL, 'I') && !m_grid->IsCellEditControlEnabled())
        m_text->toggleMarker(kItalic);
    else
        event.Skip();
}

// Copies a link to the clicked item, ready to be pasted into the markup, which gets the focus for
// that.
void eHelpEditor::OnTreeRightClick(wxTreeEvent& event)
{
    const std::optional<int> entry = m_tree->entryOf(event.GetItem());
    if (!entry)
        return;
    if (const wxClipboardLocker clipboard; !!clipboard) {
        // The clipboard takes over the data object, and Flush() keeps the text available after the
        // program has ended.
        wxTheClipboard->SetData(new wxTextDataObject("[Auto](" + m_outline.entries()[*entry].topic.link() + ')'));
        wxTheClipboard->Flush();
    }
    m_text->SetFocus();
}
