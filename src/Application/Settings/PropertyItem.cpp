#include "Application/Settings/PropertyItem.h"

#include <algorithm>
#include <type_traits>
#include <utility>

using enum ePropertyKind;

double eNumberRange::clamp(double number) const
{
    // Not std::clamp: a dialog that moves one limit after the other lets them cross for a moment.
    return number >= minimum ? std::min(number, maximum) : minimum;
}

ePropertyItem::ePropertyItem(wxString label, ePropertyKind kind, decltype(value) variable, eNumberRange range)
    : label(std::move(label)), kind(kind), value(variable), range(range)
{
}

ePropertyItem::ePropertyItem(wxString label, int* variable, int minimum, int maximum, int step)
    : ePropertyItem(std::move(label), Integer, variable,
                    {static_cast<double>(minimum), static_cast<double>(maximum), static_cast<double>(step)})
{
}

ePropertyItem::ePropertyItem(wxString label, float* variable, double minimum, double maximum, double step)
    : ePropertyItem(std::move(label), Float, variable, {minimum, maximum, step})
{
}

ePropertyItem::ePropertyItem(wxString label, double* variable, double minimum, double maximum, double step)
    : ePropertyItem(std::move(label), Double, variable, {minimum, maximum, step})
{
}

ePropertyItem::ePropertyItem(wxString label, bool* variable) : ePropertyItem(std::move(label), CheckBox, variable) {}

ePropertyItem::ePropertyItem(wxString label, ePropertyChoices choices, int* variable)
    : ePropertyItem(std::move(label), Choice, variable)
{
    this->choices = std::move(choices);
}

ePropertyItem::ePropertyItem(wxString label, wxString* variable) : ePropertyItem(std::move(label), Text, variable) {}

ePropertyItem::ePropertyItem(wxString label, eColour* variable) : ePropertyItem(std::move(label), Colour, variable) {}

ePropertyItem ePropertyItem::hexadecimal(wxString label, int* variable, int minimum, int maximum)
{
    ePropertyItem item(std::move(label), variable, minimum, maximum);
    item.isUnsigned = true;
    return item;
}

ePropertyItem ePropertyItem::editableText(wxString label, wxString* variable)
{
    ePropertyItem item(std::move(label), variable);
    item.extraFlag = true;
    return item;
}

ePropertyItem ePropertyItem::fixedText(wxString label, wxString text)
{
    ePropertyItem item(std::move(label), Text, std::monostate());
    item.text = std::move(text);
    return item;
}

ePropertyItem ePropertyItem::channel(wxString label, int* index)
{
    return {std::move(label), Channel, index};
}

ePropertyItem ePropertyItem::channelByGuid(wxString label, int* guid)
{
    ePropertyItem item = channel(std::move(label), guid);
    item.extraFlag = true;
    return item;
}

ePropertyItem ePropertyItem::category(wxString heading)
{
    return {std::move(heading), Category, std::monostate()};
}

ePropertyItem ePropertyItem::note(wxString line)
{
    return {std::move(line), Note, std::monostate()};
}

double ePropertyItem::number() const
{
    const auto read = []<class Pointer>(Pointer variable) -> double {
        if constexpr (std::is_arithmetic_v<std::remove_pointer_t<Pointer>>)
            return *variable;
        return 0;
    };
    return std::visit(read, value);
}

void ePropertyItem::storeNumber(double newNumber) const
{
    if (kind == Float || kind == Double || kind == Integer)
        newNumber = range.clamp(newNumber);
    const auto write = [newNumber]<class Pointer>(Pointer variable) {
        if constexpr (std::is_arithmetic_v<std::remove_pointer_t<Pointer>>)
            *variable = static_cast<std::remove_pointer_t<Pointer>>(newNumber);
    };
    std::visit(write, value);
}

const void* ePropertyItem::variable() const
{
    const auto address = []<class Pointer>(Pointer variable) -> const void* {
        if constexpr (std::is_pointer_v<Pointer>)
            return variable;
        return nullptr;
    };
    return std::visit(address, value);
}

wxString ePropertyItem::shownText() const
{
    if (const auto* variable = std::get_if<wxString*>(&value))
        return **variable;
    return kind == Note ? label : text;
}
