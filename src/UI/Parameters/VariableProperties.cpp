#include "UI/Parameters/VariableProperties.h"

#include "Application/Checks/ChoiceLabels.h"
#include "Application/Checks/VariableValues.h"
#include "Application/Parameters/MemoryMapEntry.h"
#include "UI/Widgets/NumberProperty.h"
#include "UI/Widgets/PropertyGrid.h"

namespace {

constexpr wchar_t kFilledCircle = L'\u25CF';

class eVariableNumberProperty : public eNumberProperty {
public:
    eVariableNumberProperty(const wxString& label, const eMemoryMapEntry& variable)
        : eNumberProperty(label, 0, {}, 0), m_variable(variable)
    {
    }

private:
    double stepFrom(double number, int steps) const override { return steppedNumber(m_variable, number, steps); }

    const eMemoryMapEntry& m_variable;
};

wxVariant rowValueOf(const eMemoryMapEntry& variable)
{
    switch (valueKindOf(variable)) {
    case eValueKind::Choice:
        return static_cast<long>(variable.getValue());
    case eValueKind::CheckBox:
        return displayNumber(variable) != 0;
    case eValueKind::Password:
        // The grid never holds the password, so no tooltip or clipboard can give it away.
        return wxString(kFilledCircle, exactText(variable).length());
    case eValueKind::Text:
        return variable.getStringValue();
    default:
        return displayNumber(variable);
    }
}

} // namespace

ePasswordPropertyVW::ePasswordPropertyVW(const wxString& label, std::function<void()> onButton)
    : wxStringProperty(label, wxPG_LABEL), m_onButton(std::move(onButton))
{
    SetEditor("TextCtrlAndButton");
    ChangeFlag(wxPG_PROP_NOEDITOR, true);
}

bool ePasswordPropertyVW::OnEvent(wxPropertyGrid*, wxWindow*, wxEvent& event)
{
    if (event.GetEventType() == wxEVT_BUTTON)
        m_onButton();
    return false;
}

std::unique_ptr<wxPGProperty> makeVariableProperty(const wxString& label, const eMemoryMapEntry& variable,
                                                   std::function<void()> onPasswordButton)
{
    switch (valueKindOf(variable)) {
    case eValueKind::Choice:
        return makeChoiceRow(label, {}, 0);
    case eValueKind::CheckBox:
        return makeCheckBoxRow(label, false);
    case eValueKind::Password:
        return std::make_unique<ePasswordPropertyVW>(label, std::move(onPasswordButton));
    case eValueKind::Text: {
        auto row = std::make_unique<wxStringProperty>(label, wxPG_LABEL);
        row->SetMaxLength(variable.getStorageSize());
        return row;
    }
    default:
        return std::make_unique<eVariableNumberProperty>(label, variable);
    }
}

void showVariable(ePropertyGrid& grid, wxPGProperty& row, const eMemoryMap& map, const eMemoryMapEntry& variable)
{
    const eValueKind kind = valueKindOf(variable);
    if (kind == eValueKind::Choice)
        setRowChoices(row, variableChoices(map, variable));
    if (auto* number = dynamic_cast<eNumberProperty*>(&row)) {
        number->range = displayRange(variable);
        number->decimals = displayDecimals(variable);
        number->hexadecimal = kind == eValueKind::Hexadecimal;
        // Setting an attribute resets the row's editor.
        if (row.GetAttribute(wxPG_ATTR_UNITS, wxString()) != variable.getUnit())
            row.SetAttribute(wxPG_ATTR_UNITS, variable.getUnit());
    }
    if (const wxVariant value = rowValueOf(variable); row.IsValueUnspecified() || row.GetValue() != value)
        grid.showValue(&row, value);
}

double numberInRow(const wxPGProperty& row)
{
    double number = 0;
    row.GetValue().Convert(&number);
    return number;
}
