#pragma once

#include "UI/Widgets/PropertyGrid.h"

#include <wx/dialog.h>

#include <deque>
#include <functional>
#include <optional>

enum class eButtonLayout {
    OkCancel,
    OkCancelAssign,
    ResetClose, ///< "Reset", "Reset err." and "Close", which accepts
    OkOnly,     ///< the only layout without the title as its first row
    OkCancelClearAll,
};

/// A modal dialog made of rows, each bound to a variable:
///
///     ePropertyWindow window(parent, "Rev limiter");
///     window.addItem({"Limit", &copy.rpm, 3000, 12000, 50});
///     window.addItem({"Cut", {{"Fuel", 0}, {"Spark", 1}}, &copy.cut});
///     if (window.fitToContent(360))
///         apply(copy);
///
/// Variables change at every edit, so a dialog that can be cancelled binds its rows to copies.
class ePropertyWindow : public wxDialog {
public:
    static constexpr int kDefaultLabelWidth = 150;

    ePropertyWindow(wxWindow* parent, const wxString& title, eButtonLayout layout = eButtonLayout::OkCancel);
    ~ePropertyWindow() override;

    /// The record that it returns lives as long as the window.
    ePropertyItem& addItem(ePropertyItem item, eColour colour = ePropertyGrid::kPlainRow);
    void addCategory(const wxString& heading);
    /// Removes every row, the title's too. It may be called while an edit is being handled.
    void clearItems();

    /// Sizes the dialog, shows it modally and returns `accepted`. Widths are at 96 DPI, and grow to fit the texts.
    bool fitToContent(int width, int labelWidth = kDefaultLabelWidth);
    /// Only the sizing, for a dialog whose rows have changed.
    void layOut(int width, int labelWidth = kDefaultLabelWidth);
    bool accepted() const { return m_accepted; }

    /// The record of the row that is bound to this variable.
    ePropertyItem& itemOf(const void* variable);

    /// Shows what the program has changed in the variable, or in the record's label, range, choices or text.
    void refreshItem(const ePropertyItem& item);
    void refreshItems();
    void enableProperty(const ePropertyItem& item, bool enable);
    void showProperty(const ePropertyItem& item, bool show);
    void setPropertyPrecision(const ePropertyItem& item, int decimals);
    void setPropertyUnits(const ePropertyItem& item, const wxString& units);

    ePropertyGrid& grid() { return *m_grid; }
    /// Null once the row has been cleared.
    wxPGProperty* rowOf(const ePropertyItem& item) const;

    /// Refuses an edit by answering false. The variable still holds the old value.
    std::function<bool(const ePropertyItem& item, const wxVariant& proposed)> validateValue;
    /// Hears of every edit once the variable holds it, also those of the channel picker and of "Clear all".
    std::function<void(const ePropertyItem& item)> updateValue;

protected:
    /// Calls `updateValue`.
    virtual void OnPropertyChanged(const ePropertyItem& item);

    /// Every typed value has reached its variable by now. The dialog stays open unless an override calls this one.
    virtual void OnOK();
    /// Also for Escape and the close box.
    virtual void OnCancel();
    virtual void OnAssign();
    virtual void OnReset() {}
    virtual void OnResetErrors() {}

    /// Its id is wxID_OK or wxID_CANCEL.
    void setButtonLabel(int id, const wxString& label);

private:
    struct eRow {
        ePropertyItem* item;
        wxPGProperty* property;
    };

    struct ePickRequest {
        const ePropertyItem* item;
        wxString mistypedName;
    };

    wxSizer* createButtons(eButtonLayout layout);
    const ePropertyItem* itemOfRow(const wxPGProperty* property) const;

    void OnGridChanging(wxPropertyGridEvent& event);
    void OnGridChanged(wxPropertyGridEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClearChannels();
    void commitAndAccept();
    void discardAndCancel();

    void requestPicker(const ePropertyItem& item, const wxString& mistypedName = {});
    void runRequestedPicker();
    void setChannel(const ePropertyItem& item, int index);

    ePropertyGrid* m_grid;
    /// Never shrinks, so that no reference to a record dangles.
    std::deque<ePropertyItem> m_items;
    std::vector<eRow> m_rows;
    std::optional<ePickRequest> m_pickRequest;
    bool m_refused = false;
    bool m_accepted = false;
};
