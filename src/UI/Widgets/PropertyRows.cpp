/*
 * Builds the grid row that edits a record, and carries values both ways between that row and the
 * record's variable. `makePropertyRow` picks the row class by the record's kind, `rowValueOf`
 * reads the variable in the form that the row shows, and `storeRowValue` writes an edited value
 * back. A channel row shows a user name while its variable holds a number, so both directions pass
 * through `g_logMap`, with `channelIndexOf` and `storeChannelIndex` hiding which number it is.
 */
#include "UI/Widgets/PropertyRows.h"

#include "Application/Definitions/LogMap.h"
#include "UI/Widgets/NumberProperty.h"
#include "UI/Widgets/PropertyGrid.h"
#include "UI/Widgets/Theme.h"

#include <wx/propgrid/advprops.h>

using enum ePropertyKind;

namespace {

constexpr int kDefaultDecimals = 2;

class eChannelPropertyPW : public wxStringProperty {
public:
    eChannelPropertyPW(const wxString& label, const wxString& channelName, std::function<void()> openPicker)
        : wxStringProperty(label, wxPG_LABEL, channelName), m_openPicker(std::move(openPicker))
    {
    }

    bool OnEvent(wxPropertyGrid* grid, wxWindow*, wxEvent& event) override
    {
        if (grid->IsMainButtonEvent(event))
            m_openPicker();
        // False tells the grid that the click itself changed no value; the picked channel reaches
        // the row later.
        return false;
    }

protected:
    const wxPGEditor* DoGetEditorClass() const override { return wxPGEditor_TextCtrlAndButton; }

private:
    std::function<void()> m_openPicker;
};

std::unique_ptr<wxPGProperty> makeNumberRow(const ePropertyItem& item)
{
    const int decimals = item.kind == Integer ? 0 : kDefaultDecimals;
    auto row = std::make_unique<eNumberProperty>(item.label, item.number(), item.range, decimals);
    row->hexadecimal = item.isUnsigned;
    return row;
}

std::unique_ptr<wxPGProperty> makeTextRow(const ePropertyItem& item)
{
    const bool isNote = item.kind == Note;
    auto row = std::make_unique<wxStringProperty>(isNote ? wxString() : item.label, wxPG_LABEL, item.shownText());
    // For a text row `extraFlag` means that the text may be edited; for a channel row it selects
    // the form of the stored number.
    row->ChangeFlag(wxPG_PROP_READONLY, !item.extraFlag);
    row->ChangeFlag(wxPG_PROP_NOEDITOR, isNote);
    row->ChangeFlag(wxPG_PROP_DISABLED, isNote);
    return row;
}

} // namespace

std::unique_ptr<wxPGProperty> makePropertyRow(const ePropertyItem& item, std::function<void()> openPicker)
{
    switch (item.kind) {
    case Float:
    case Double:
    case Integer:
        return makeNumberRow(item);
    case CheckBox:
        return makeCheckBoxRow(item.label, item.number() != 0);
    case Choice:
        return makeChoiceRow(item.label, item.choices, static_cast<int>(item.number()));
    case Text:
    case Note:
        return makeTextRow(item);
    case Colour:
        return std::make_unique<wxColourProperty>(item.label, wxPG_LABEL, toWx(*std::get<eColour*>(item.value)));
    case Channel:
        return std::make_unique<eChannelPropertyPW>(item.label, rowValueOf(item).GetString(), std::move(openPicker));
    case Category:
        break;
    }
    return std::make_unique<wxPropertyCategory>(item.label);
}

wxVariant rowValueOf(const ePropertyItem& item)
{
    switch (item.kind) {
    case Float:
    case Double:
    case Integer:
        return item.number();
    case CheckBox:
        return item.number() != 0;
    case Choice:
        return static_cast<long>(item.number());
    case Text:
    case Note:
        return item.shownText();
    case Colour:
        return WXVARIANT(toWx(*std::get<eColour*>(item.value)));
    case Channel:
        return g_logMap.getUserName(channelIndexOf(item));
    case Category:
        break;
    }
    return {};
}

bool storeRowValue(const ePropertyItem& item, const wxVariant& value)
{
    // Channels come first because their variable is a number but their row holds a name, which the
    // numeric branch below could not store.
    if (item.kind == Channel) {
        wxString notFound;
        const int index = g_logMap.findIndexByUserName(value.GetString(), notFound);
        if (!notFound.empty())
            return false;
        storeChannelIndex(item, index);
    } else if (auto* const* text = std::get_if<wxString*>(&item.value)) {
        **text = value.GetString();
    } else if (auto* const* colour = std::get_if<eColour*>(&item.value)) {
        wxColour chosen;
        chosen << value;
        **colour = fromWx(chosen);
    } else if (double number = 0; value.Convert(&number)) {
        // Check boxes come here too: a ticked one converts to 1, a cleared one to 0.
        item.storeNumber(number);
    }
    return true;
}

int channelIndexOf(const ePropertyItem& item)
{
    const int number = static_cast<int>(item.number());
    // A negative number means no channel and is never looked up, so -1 comes back as -1 in either
    // form. `storeChannelIndex` keeps the same rule the other way.
    return item.extraFlag && number >= 0 ? g_logMap.getIndexByGuid(number) : number;
}

void storeChannelIndex(const ePropertyItem& item, int index)
{
    item.storeNumber(item.extraFlag && index >= 0 ? g_logMap.getGuid(index) : index);
}
