/*
 * Builds a settings dialog whose pages the caller fills row by row. Each add method reads its
 * variable to fill a control and stores a closure that writes the variable later. OK leads to
 * TransferDataFromWindow, which first has the pages check their number fields and then runs the
 * closures. Navigation titles and pages are matched by index alone, so addCategory must add both
 * together.
 */
#include "UI/Settings/SettingsDialog.h"

#include "Common/Texts.h"
#include "UI/Settings/SettingsControls.h"
#include "UI/Widgets/Theme.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kPageMargin = 18;

// Chooses the variant at the moment of conversion, so the constants can be constexpr although the
// mode is known only at run time. A window keeps the colour it was given: changing g_darkMode
// later does not recolour a page that is already built.
struct eSettingsColour {
    eColour light;
    eColour dark;

    operator wxColour() const { return toWx(g_darkMode ? dark : light); }
};

constexpr eSettingsColour kBackground{{243, 245, 248}, {27, 30, 35}};
constexpr eSettingsColour kPage{{255, 255, 255}, {35, 39, 45}};
constexpr eSettingsColour kText{{29, 38, 50}, {235, 239, 245}};
constexpr eSettingsColour kSecondaryText{{97, 109, 126}, {163, 173, 188}};
constexpr eSettingsColour kSeparator{{224, 229, 235}, {51, 57, 66}};

// The side margins have to match the two margins that wrapTexts subtracts, or the texts would wrap
// at a width other than that of their column.
wxSizerFlags withinMargins(int otherSides = 0)
{
    return wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | otherSides, scaled(kPageMargin));
}

} // namespace

eSettingsPage::eSettingsPage(wxWindow* parent, const wxString& id, const wxString& title, const wxString& description)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL,
                       "settings.page." + id),
      m_id(id)
{
    SetBackgroundColour(kPage);
    SetScrollRate(0, scaled(16));
    // Lets the page become smaller than its content, which then scrolls instead of holding the
    // dialog open.
    SetMinSize({1, 1});
    SetSizer(new wxBoxSizer(wxVERTICAL));

    wxWindow* heading = addText(title, false);
    heading->SetFont(GetFont().Scaled(1.2F).Bold());
    GetSizer()->Add(heading, withinMargins(wxTOP));
    GetSizer()->AddSpacer(scaled(6));
    wxWindow* hint = addText(description, false);
    hint->SetForegroundColour(kSecondaryText);
    GetSizer()->Add(hint, withinMargins(wxBOTTOM));

    // Skipping the event leaves the scrolled window's own size handling in force.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        wrapTexts();
    });
}

wxWindow* eSettingsPage::addText(const wxString& text, bool sharesRow)
{
    // Created empty and filled by SetLabelText, which shows an ampersand as it is instead of
    // taking it for a mnemonic.
    auto* label = new wxStaticText(this, wxID_ANY, {});
    label->SetLabelText(text);
    label->SetForegroundColour(kText);
    // With its natural minimum, a long unwrapped text would keep its row from getting narrower.
    label->SetMinSize({1, -1});
    // The original text is kept because Wrap puts line breaks into the label; wrapping again has
    // to start from the unbroken text.
    m_texts.push_back({label, text, sharesRow});
    return label;
}

void eSettingsPage::wrapTexts()
{
    const int width = GetClientSize().x - scaled(2 * kPageMargin);
    // FitInside can show or hide the scroll bar and so cause another size event. An unchanged
    // width ends that here.
    if (std::exchange(m_wrappedWidth, width) == width)
        return;
    for (const eWrappedText& wrapped : m_texts) {
        wrapped.label->SetLabelText(wrapped.text);
        // A label beside its control gets half the width less a gap. At scale 1, a client width of
        // 560 leaves 524 within the margins: 250 for a shared row, 524 for a text of its own. The
        // lower limit of 100 also covers the negative widths of a page that has no real size yet.
        wrapped.label->Wrap(std::max(wrapped.sharesRow ? (width - scaled(24)) / 2 : width, scaled(100)));
    }
    // New line breaks change the heights, so the scroll range has to be computed again.
    FitInside();
}

void eSettingsPage::addRow(const wxString& label, wxWindow* control, bool labelAbove)
{
    wxWindow* text = addText(label, !labelAbove);
    // Page "general" and label "Language" give the name "general.Language".
    control->SetName(m_id + "." + label);
    // Both halves of a shared row have proportion 1; a wide natural minimum of the control would
    // take space from the label.
    control->SetMinSize({1, -1});

    auto* row = new wxBoxSizer(labelAbove ? wxVERTICAL : wxHORIZONTAL);
    row->SetMinSize(1, scaled(32));
    if (labelAbove) {
        row->Add(text, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, scaled(6)));
        row->Add(control, wxSizerFlags().Expand());
    } else {
        row->Add(text, wxSizerFlags(1).CentreVertical());
        row->Add(control, wxSizerFlags(1).Expand());
    }
    auto* separator = new wxWindow(this, wxID_ANY, wxDefaultPosition, {1, 1});
    separator->SetBackgroundColour(kSeparator);
    // A plain window can take the focus, so Tab would otherwise stop at each line between the
    // rows.
    separator->DisableFocusFromKeyboard();

    GetSizer()->Add(row, withinMargins());
    GetSizer()->AddSpacer(scaled(6));
    GetSizer()->Add(separator, withinMargins());
    GetSizer()->AddSpacer(scaled(6));
}

void eSettingsPage::addCheckBox(const wxString& label, bool& variable)
{
    auto* box = new wxCheckBox(this, wxID_ANY, {});
    box->SetValue(variable);
    box->SetToolTip(label);
    addRow(label, box);
    // The pointer is captured by value, since the local variable ends with this call; the setting
    // by reference, since it is what gets written.
    m_appliers.emplace_back([box, &variable] { variable = box->GetValue(); });
}

// Translates between values and list positions. With the values 0, 5 and 10, a variable of 5
// selects position 1, and picking position 2 writes 10. The list must therefore stay unsorted, in
// the order of the choices.
void eSettingsPage::addChoice(const wxString& label, const ePropertyChoices& choices, int& variable, bool labelAbove)
{
    auto* list = new wxChoice(this, wxID_ANY);
    for (const ePropertyChoice& choice : choices) {
        const int index = list->Append(choice.label);
        if (choice.value == variable)
            list->SetSelection(index);
    }
    list->SetToolTip(list->GetStringSelection());
    list->Bind(wxEVT_CHOICE, [list](wxCommandEvent& event) { list->SetToolTip(event.GetString()); });
    addRow(label, list, labelAbove);
    // Holds its own copy of the choices, as the caller's may be gone by the time of OK.
    m_appliers.emplace_back([list, choices, &variable] {
        if (list->GetSelection() != wxNOT_FOUND)
            variable = choices[list->GetSelection()].value;
    });
}

void eSettingsPage::addSpinCtrl(const wxString& label, int& variable, int minimum, int maximum, int increment)
{
    auto* spin = new SettingsSpinCtrl(this, variable, minimum, maximum, increment);
    spin->SetBackgroundColour(kPage);
    addRow(label, spin);
    m_spinControls.push_back(spin);
    // A field without a valid value leaves the variable unchanged.
    m_appliers.emplace_back([spin, &variable] { variable = spin->value().value_or(variable); });
}

void eSettingsPage::addColourPicker(const wxString& label, eColour& variable)
{
    auto* button = new SettingsColourButton(this, variable);
    addRow(label, button);
    m_appliers.emplace_back([button, &variable] { variable = button->colour(); });
}

void eSettingsPage::addDirectoryPicker(const wxString& label, wxString& variable)
{
    auto* picker = new SettingsDirectoryPicker(this, variable, label);
    picker->SetBackgroundColour(kPage);
    addRow(label, picker, true);
    m_appliers.emplace_back([picker, &variable] { variable = picker->path(); });
}

wxWindow* eSettingsPage::findInvalidControl()
{
    // The search stops at the first field that fails, so wrong fields after it are not validated
    // in this call.
    const auto invalid = std::ranges::find_if_not(m_spinControls, &SettingsSpinCtrl::validate);
    return invalid != m_spinControls.end() ? *invalid : nullptr;
}

void eSettingsPage::apply() const
{
    for (const auto& applier : m_appliers)
        applier();
}

eSettingsDialog::eSettingsDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_navigation(new eSettingsNavigation(this)),
      m_pagesSizer(new wxBoxSizer(wxVERTICAL))
{
    SetBackgroundColour(kBackground);
    m_navigation->SetBackgroundColour(kBackground);
    m_navigation->SetForegroundColour(kText);
    // SetSelection sends no such event, so selectPage can set the selection itself without being
    // called again.
    m_navigation->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { selectPage(event.GetSelection()); });

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(m_navigation, wxSizerFlags().Expand().Border(wxALL, scaled(12)));
    body->Add(m_pagesSizer, wxSizerFlags(1).Expand().Border(wxTOP | wxBOTTOM | wxRIGHT, scaled(12)));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, getText(eText::Cancel)), wxSizerFlags().Border(wxRIGHT, scaled(8)));
    auto* ok = new wxButton(this, wxID_OK, getText(eText::Ok));
    ok->SetDefault();
    buttons->Add(ok);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, wxSizerFlags(1).Expand());
    column->Add(buttons, wxSizerFlags().Right().Border(wxRIGHT | wxBOTTOM, scaled(12)));
    SetSizer(column);
}

eSettingsPage& eSettingsDialog::addCategory(const wxString& id, const wxString& title, const wxString& description)
{
    if (std::ranges::find(m_pages, id, &eSettingsPage::id) != m_pages.end())
        throw std::logic_error("Duplicate settings category ID");
    auto* page = new eSettingsPage(this, id, title, description);
    // The buttons exist since the constructor, so a new page would follow them in the tab order.
    // This gives navigation, pages, Cancel, OK.
    page->MoveBeforeInTabOrder(FindWindow(wxID_CANCEL));
    page->Show(m_pages.empty());
    m_pages.push_back(page);
    m_pagesSizer->Add(page, wxSizerFlags(1).Expand());
    m_navigation->addTitle(title);
    return *page;
}

void eSettingsDialog::selectPage(std::size_t index)
{
    // Also catches the -1 of an event without a selection, which becomes a huge index, and a
    // dialog that has no pages.
    if (index >= m_pages.size())
        return;
    for (eSettingsPage* page : m_pages)
        page->Show(page == m_pages[index]);
    m_navigation->SetSelection(static_cast<int>(index));
    // The sizer passes over hidden pages, so the one just shown gets its place only now.
    Layout();
}

bool eSettingsDialog::selectPageById(const wxString& id)
{
    const auto page = std::ranges::find(m_pages, id, &eSettingsPage::id);
    // For an unknown id the difference equals the number of pages, which selectPage ignores; the
    // current page stays.
    selectPage(page - m_pages.begin());
    return page != m_pages.end();
}

bool eSettingsDialog::showModal()
{
    const wxRect area = wxDisplay(GetParent() ? GetParent() : this).GetClientArea();
    const auto limited = [&](wxSize size) {
        // Limits width and height separately. In an area of 1366 by 728 the limit is 1342 by 704,
        // so 1640 by 1160 at scale 2 becomes 1342 by 704. The minimum size is limited too, or it
        // could force the dialog beyond the screen.
        size.DecTo(area.GetSize() - wxSize(24, 24));
        return size;
    };
    SetMinSize(limited(scaled(wxSize(580, 360))));
    SetSize(wxRect(limited(scaled(wxSize(820, 580)))).CentreIn(area));
    selectPage(0);
    m_navigation->SetFocus();
    return ShowModal() == wxID_OK;
}

// Called by the toolkit on OK; false keeps the dialog open. Checking and writing are separate
// loops because a single one would already have written the first page when the second turns out
// to be wrong.
bool eSettingsDialog::TransferDataFromWindow()
{
    for (eSettingsPage* page : m_pages) {
        if (wxWindow* control = page->findInvalidControl()) {
            // The page comes first, as a control on a hidden page cannot take the focus.
            selectPageById(page->id());
            control->SetFocus();
            return false;
        }
    }
    for (const eSettingsPage* page : m_pages)
        page->apply();
    return true;
}
