/*
 * A grid row for numbers and the editor it uses, a text field with a stepper beside it. Arrow and
 * page keys go to the stepper, whose event reaches `OnEvent`; that rewrites the text by way of
 * `stepped`. When an edit ends, `StringToValue` turns the text into a double and `ValidateValue`
 * refuses it or clamps it to the limits. A text that is no number travels between these two as
 * NaN, with `m_refusedText` kept for the message.
 */
#include "UI/Widgets/NumberProperty.h"

#include "Common/Numbers.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "UI/Widgets/Stepper.h"

#include <wx/propgrid/editors.h>
#include <wx/textctrl.h>

#include <cmath>
#include <limits>

namespace {

constexpr const char* kEditorName = "QyxNumber";
constexpr int kStepsPerPage = 10;

int stepsOfKey(int keyCode)
{
    switch (keyCode) {
    case WXK_UP:
        return 1;
    case WXK_DOWN:
        return -1;
    case WXK_PAGEUP:
        return kStepsPerPage;
    case WXK_PAGEDOWN:
        return -kStepsPerPage;
    default:
        return 0;
    }
}

/// In place of the toolkit's spin editor, whose GTK buttons do not fit into a row.
class eNumberEditor : public wxPGTextCtrlEditor {
public:
    wxString GetName() const override { return kEditorName; }

    wxPGWindowList CreateControls(wxPropertyGrid* grid, wxPGProperty* row, const wxPoint& position,
                                  const wxSize& size) const override
    {
        if (row->HasFlag(wxPG_PROP_READONLY))
            return wxPGTextCtrlEditor::CreateControls(grid, row, position, size);
        // The stepper is a square as high as the row: of 200 by 20 pixels the field gets 180 and
        // the stepper 20.
        const wxSize textSize(size.x - size.y, size.y);
        wxWindow* text = wxPGTextCtrlEditor::CreateControls(grid, row, position, textSize).GetPrimary();
        auto* stepper = new eStepper(grid->GetPanel(), {position.x + textSize.x, position.y, size.y, size.y});
        // Hooked, because GTK moves the focus on an arrow key that reaches the field.
        text->Bind(wxEVT_CHAR_HOOK, [stepper](wxKeyEvent& event) {
            // 0 stands for a key that does not step; it is skipped on to the field, as are arrows
            // with a modifier.
            const int steps = event.HasAnyModifiers() ? 0 : stepsOfKey(event.GetKeyCode());
            event.Skip(steps == 0);
            if (steps != 0)
                stepper->step(steps);
        });
        return {text, stepper};
    }

    bool OnEvent(wxPropertyGrid* grid, wxPGProperty* row, wxWindow* control, wxEvent& event) const override
    {
        wxTextCtrl* text = grid->GetEditorTextCtrl();
        if (event.GetEventType() != kStepEvent || !text)
            return wxPGTextCtrlEditor::OnEvent(grid, row, control, event);
        const int steps = static_cast<wxCommandEvent&>(event).GetInt();
        // The cast requires that every row with this editor is an `eNumberProperty`. The row's
        // value is not touched yet: returning true tells the grid that the editor's value has
        // changed.
        SetControlStringValue(row, text, static_cast<eNumberProperty*>(row)->stepped(text->GetValue(), steps));
        text->SetInsertionPointEnd();
        return true;
    }

    bool GetValueFromControl(wxVariant& value, wxPGProperty* row, wxWindow* control) const override
    {
        const bool changed = wxPGTextCtrlEditor::GetValueFromControl(value, row, control);
        // Without a change the grid has nothing to store, so the field would keep a blank or
        // differently written text. This puts the row's own number back.
        if (!changed)
            UpdateControl(row, control);
        return changed;
    }
};

} // namespace

eNumberProperty::eNumberProperty(const wxString& label, double number, const eNumberRange& limits, int decimals)
    : wxPGProperty(label, wxPG_LABEL), range(limits), decimals(decimals)
{
    SetValue(number);
}

wxString eNumberProperty::ValueToString(wxVariant& value, int) const
{
    return format(value.GetDouble());
}

bool eNumberProperty::StringToValue(wxVariant& value, const wxString& text, int) const
{
    // A text that is no number is refused with its reason; the blank one only gives the old value back.
    if (!trimmed(text).empty() && !read(text)) {
        m_refusedText = trimmed(text);
        // NaN counts as a change, so that the grid goes on to `ValidateValue`, which has the
        // message. Returning false would drop the text without a word.
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    const double number = parse(text);
    if (number == m_value.GetDouble())
        return false;
    value = number;
    return true;
}

bool eNumberProperty::ValidateValue(wxVariant& value, wxPGValidationInfo& validationInfo) const
{
    // The limits as shown: a typed limit may differ from the real one below the last decimal. Limits that a definition
    // gives the wrong way round limit nothing.
    const double number = value.GetDouble();
    // Comes before the test for reversed limits, which would let NaN through.
    if (std::isnan(number)) {
        validationInfo.SetFailureMessage(
            formatText(hexadecimal ? eText::NotAHexadecimalNumber : eText::NotANumber, m_refusedText));
        return false;
    }
    if (range.minimum > range.maximum)
        return true;
    const double scale = std::pow(10, hexadecimal ? 0 : decimals);
    // With two decimals a minimum of 0.333 is shown as 0.33. A typed 0.33 passes here, and the
    // clamp below then raises it to 0.333.
    const auto shown = [scale](double limit) { return std::round(limit * scale) / scale; };
    if (std::isnan(number) || shown(number) < shown(range.minimum) || shown(number) > shown(range.maximum)) {
        validationInfo.SetFailureMessage(
            formatText(eText::ValueBetweenOutOfRange, format(range.minimum), format(range.maximum)));
        return false;
    }
    value = range.clamp(number);
    return true;
}

wxString eNumberProperty::stepped(const wxString& text, int steps) const
{
    // Starts from the text in the field, even if it is not stored yet: "7" and 3 steps of 1 give
    // 10, if the limits allow it. From an unreadable text it starts at the row's own number.
    return format(stepFrom(parse(text), steps));
}

void eNumberProperty::OnSetValue()
{
    // The editor may still show a number that was beyond the limits.
    if (wxPropertyGrid* grid = GetGrid(); grid && grid->GetSelection() == this && grid->GetEditorControl())
        GetEditorClass()->UpdateControl(this, grid->GetEditorControl());
}

const wxPGEditor* eNumberProperty::DoGetEditorClass() const
{
    // The editor is registered once, by the first row that asks, and found by its name from then
    // on.
    if (const wxPGEditor* editor = wxPropertyGrid::GetEditorByName(kEditorName))
        return editor;
    return wxPropertyGrid::RegisterEditorClass(new eNumberEditor);
}

wxString eNumberProperty::format(double number) const
{
    if (hexadecimal)
        return wxString::Format("%X", static_cast<unsigned>(std::llround(number)));
    return formatFixed(number, decimals);
}

std::optional<double> eNumberProperty::read(const wxString& text) const
{
    if (!hexadecimal)
        return parseTypedNumber(text);
    // Read in base 16, the counterpart of `format`: 255 is shown as "FF", and "FF" gives 255.
    if (wxLongLong_t digits = 0; trimmed(text).ToLongLong(&digits, 16))
        return static_cast<double>(digits);
    return {};
}

double eNumberProperty::parse(const wxString& text) const
{
    const double current = m_value.GetDouble();
    const std::optional<double> number = read(text);
    // Keeps the digits that the row does not show: 0.123456 appears as "0.12", and leaving that
    // text as it is must not turn the value into 0.12.
    if (!number || text == format(current))
        return current;
    return decimals == 0 ? std::round(*number) : *number;
}
