#pragma once

#include "Common/Colour.h"

#include <wx/string.h>

#include <variant>
#include <vector>

struct ePropertyChoice {
    wxString label;
    int value = 0;

    bool operator==(const ePropertyChoice&) const = default;
};

using ePropertyChoices = std::vector<ePropertyChoice>;

enum class ePropertyKind { Float, Double, Integer, CheckBox, Choice, Text, Colour, Channel, Category, Note };

/// The limits and spin step of a numeric row.
struct eNumberRange {
    double minimum = 0;
    double maximum = 100;
    double step = 1;

    /// The nearest number within the limits; the minimum for a NaN.
    double clamp(double number) const;
};

/// One row of a property window, bound to a variable that takes every edit at once and must outlive the window.
struct ePropertyItem {
    ePropertyItem(wxString label, int* variable, int minimum, int maximum, int step = 1);
    ePropertyItem(wxString label, float* variable, double minimum, double maximum, double step);
    ePropertyItem(wxString label, double* variable, double minimum, double maximum, double step);
    ePropertyItem(wxString label, bool* variable);
    /// The variable holds the chosen entry's value, not its position.
    ePropertyItem(wxString label, ePropertyChoices choices, int* variable);
    /// Read-only; see editableText.
    ePropertyItem(wxString label, wxString* variable);
    ePropertyItem(wxString label, eColour* variable);

    /// An unsigned number in base 16, without a prefix.
    static ePropertyItem hexadecimal(wxString label, int* variable, int minimum, int maximum);
    static ePropertyItem editableText(wxString label, wxString* variable);
    /// A read-only row that needs no variable.
    static ePropertyItem fixedText(wxString label, wxString text);
    /// A log channel by its index in the log map; -1 for none.
    static ePropertyItem channel(wxString label, int* index);
    /// A log channel by its guid; -1 for none.
    static ePropertyItem channelByGuid(wxString label, int* guid);
    static ePropertyItem category(wxString heading);
    /// A greyed line of text.
    static ePropertyItem note(wxString line);

    /// The bound variable of a numeric, check box, choice or channel row; 0 for any other row.
    double number() const;
    /// Writes the variable of such a row. Only a numeric row has limits, to which the number is brought.
    void storeNumber(double newNumber) const;

    /// The bound variable's address; null for a row without one.
    const void* variable() const;

    /// What a text or note row shows.
    wxString shownText() const;

    wxString label;
    ePropertyKind kind;
    std::variant<std::monostate, float*, double*, int*, bool*, wxString*, eColour*> value;
    eNumberRange range;
    bool isUnsigned = false;
    /// Makes a text row editable, and makes a channel row hold a guid.
    bool extraFlag = false;
    ePropertyChoices choices;
    wxString text; ///< of a text row without a variable

private:
    ePropertyItem(wxString label, ePropertyKind kind, decltype(value) variable, eNumberRange range = {});
};
