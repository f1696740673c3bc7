/*
 * Lists the functions with their keys and gives the selected one a new key. The dialog is either
 * idle or listening: setListening switches between the two, OnCharHook catches the key, and assign
 * stores it and returns to idle. After each change showBindings refreshes the key column and the
 * explanation. A row's number is also its position in the bindings of m_keys, so the list must not
 * be sorted.
 */
#include "UI/Shell/KeysWizard.h"

#include "Common/Texts.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"
#include "UI/Workspace/CommandCatalogue.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kMargin = 10;
constexpr int kKeyColumn = 1;
constexpr int kKeyColumnWidth = 150;

// A combination arrives as several events: for Ctrl+S, Ctrl comes first. Without this test Ctrl
// alone would be assigned before S is pressed.
bool isModifier(int keyCode)
{
    return keyCode == WXK_CONTROL || keyCode == WXK_SHIFT || keyCode == WXK_ALT || keyCode == WXK_NONE ||
           keyCode == WXK_WINDOWS_LEFT || keyCode == WXK_WINDOWS_RIGHT;
}

} // namespace

eKeysWizard::eKeysWizard(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, menuCommand(eCommandId::CustomizeKeys).name(), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_list(new wxListView(this, wxID_ANY, wxDefaultPosition, scaled(wxSize(480, 440)),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_THEME)),
      m_explanation(new wxStaticText(this, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize,
                                     wxST_ELLIPSIZE_END | wxST_NO_AUTORESIZE))
{
    SetIcon(g_iconRegistry.getIcon("keyboard"));
    m_list->AppendColumn("Function");
    m_list->AppendColumn("Key", wxLIST_FORMAT_LEFT, scaled(kKeyColumnWidth));
    for (const eKeyBinding& binding : m_keys.bindings())
        m_list->InsertItem(m_list->GetItemCount(), binding.name);
    // Done before the handlers are bound, so that it does not run setListening on a half-built
    // dialog.
    m_list->Select(0);
    m_explanation->SetForegroundColour(themeColour(eTone::TextMuted));
    // The text is still empty here, so the height of one line is reserved explicitly.
    m_explanation->SetMinSize({1, GetCharHeight()});

    const wxSizerFlags row = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, scaled(kMargin));
    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, scaled(kMargin)));
    rows->Add(m_explanation, row);
    rows->Add(createButtons(), row);
    SetSizer(rows);

    // Moving to another row ends listening, so a key cannot go to a function other than the one
    // that was waiting for it.
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { setListening(false); });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { setListening(true); });
    m_list->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // The name column takes what the key column leaves: 480 less 150 gives 330. The limit of 1
        // keeps the width positive in a very narrow list.
        m_list->SetColumnWidth(0, std::max(1, m_list->GetClientSize().x - m_list->GetColumnWidth(kKeyColumn)));
    });
    // This event reaches the dialog before the focused control, so even Enter and Tab can be
    // caught as new keys.
    Bind(wxEVT_CHAR_HOOK, &eKeysWizard::OnCharHook, this);
    showBindings();
    fitToWorkArea(*this);
    m_list->SetFocus();
}

wxSizer* eKeysWizard::createButtons()
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const auto add = [&](int id, const wxString& label) {
        auto* button = new wxButton(this, id, label);
        buttons->Add(button, wxSizerFlags().Border(wxLEFT, buttons->IsEmpty() ? 0 : scaled(kMargin / 2)));
        return button;
    };
    add(wxID_ANY, "C&hange")->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { setListening(true); });
    add(wxID_ANY, "&Defaults")->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // A newly made map supplies the default keys. They are copied into m_keys only, so Cancel
        // still discards them.
        const eKeyMap defaults;
        for (const eKeyBinding& binding : defaults.bindings())
            m_keys.setBinding(binding.name, binding.key);
        setListening(false);
    });
    buttons->AddStretchSpacer();
    add(wxID_CANCEL, getText(eText::Cancel));
    add(wxID_OK, getText(eText::Ok))->SetDefault();
    return buttons;
}

bool eKeysWizard::TransferDataFromWindow()
{
    // Replaced before the save, so that the new keys are already in force when the settings are
    // written.
    g_keyMap = m_keys;
    g_appConfig.save();
    return true;
}

// While listening, Escape is tested first and so can never be assigned; a modifier alone is
// swallowed and the wait goes on. When idle, a plain Enter presses the default button, and other
// keys are passed on, so Escape still closes the dialog.
void eKeysWizard::OnCharHook(wxKeyEvent& event)
{
    const bool isEnter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
    if (m_isListening && event.GetKeyCode() == WXK_ESCAPE)
        setListening(false);
    else if (m_isListening && !isModifier(event.GetKeyCode()))
        assign(eKeyStroke::of(event));
    // In the list Enter would start listening, which Change does; here it confirms.
    else if (m_isListening || !isEnter || event.HasAnyModifiers() || !pressDefaultButton(*this))
        event.Skip(!m_isListening);
}

void eKeysWizard::setListening(bool listening)
{
    // Without a selected row there is nothing to assign to, so the dialog stays idle.
    m_isListening = listening && m_list->GetFirstSelected() >= 0;
    if (m_isListening)
        m_list->SetFocus();
    showBindings();
}

void eKeysWizard::assign(eKeyStroke key)
{
    // The function is found by the name in the first column, which must therefore show the
    // binding's name unchanged.
    if (const long selected = m_list->GetFirstSelected(); selected >= 0)
        m_keys.setBinding(m_list->GetItemText(selected), key);
    setListening(false);
}

void eKeysWizard::showBindings()
{
    long row = 0;
    for (const eKeyBinding& binding : m_keys.bindings()) {
        const bool waits = m_isListening && m_list->IsSelected(row);
        m_list->SetItem(row++, kKeyColumn, waits ? getText(eText::PressAKey) : binding.key.toText());
    }
    m_explanation->SetLabelText(explanation());
}

wxString eKeysWizard::explanation() const
{
    if (m_isListening)
        return "Press the new key, or Escape to keep the old one.";
    // Not refused: functions of different windows may well share a key.
    if (const long selected = m_list->GetFirstSelected(); selected >= 0) {
        const eKeyBinding& chosen = m_keys.bindings()[selected];
        for (const eKeyBinding& other : m_keys.bindings()) {
            // Entries are told apart by address, since the chosen one would otherwise clash with
            // itself. Key code 0 is left out, or two functions without a key would be reported as
            // sharing one.
            if (&other != &chosen && other.key == chosen.key && chosen.key.keyCode != 0)
                return chosen.key.toText() + " is also the key of \"" + other.name + "\".";
        }
    }
    return "Double-click a function to change its key.";
}
