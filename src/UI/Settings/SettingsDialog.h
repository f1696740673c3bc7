#pragma once

#include "Application/Settings/PropertyItem.h"

#include <wx/dialog.h>
#include <wx/scrolwin.h>

#include <functional>

class eSettingsNavigation;
class SettingsSpinCtrl;
class wxStaticText;

/// One category of a settings dialog: a column of labelled controls, each bound to a variable that outlives the dialog.
class eSettingsPage : public wxScrolledWindow {
public:
    eSettingsPage(wxWindow* parent, const wxString& id, const wxString& title, const wxString& description);

    const wxString& id() const { return m_id; }

    void addCheckBox(const wxString& label, bool& variable);
    /// A value that is no entry's selects nothing, and stays unless the user picks one.
    void addChoice(const wxString& label, const ePropertyChoices& choices, int& variable, bool labelAbove = false);
    void addSpinCtrl(const wxString& label, int& variable, int minimum, int maximum, int increment = 1);
    void addColourPicker(const wxString& label, eColour& variable);
    void addDirectoryPicker(const wxString& label, wxString& variable);

    /// Marks and returns the first control whose value is wrong; null when there is none.
    wxWindow* findInvalidControl();
    /// Writes the variables.
    void apply() const;

private:
    struct eWrappedText {
        wxStaticText* label;
        wxString text;
        bool sharesRow;
    };

    wxWindow* addText(const wxString& text, bool sharesRow);
    void addRow(const wxString& label, wxWindow* control, bool labelAbove = false);
    void wrapTexts();

    wxString m_id;
    std::vector<eWrappedText> m_texts;
    int m_wrappedWidth = 0;
    std::vector<SettingsSpinCtrl*> m_spinControls;
    std::vector<std::function<void()>> m_appliers;
};

/// Categories on the left, their pages on the right. The variables are written only on OK, and only if all are valid.
class eSettingsDialog : public wxDialog {
public:
    eSettingsDialog(wxWindow* parent, const wxString& title);

    /// Throws `std::logic_error` for an id that is in use.
    eSettingsPage& addCategory(const wxString& id, const wxString& title, const wxString& description);
    void selectPage(std::size_t index);
    bool selectPageById(const wxString& id);

    /// True when the user confirmed.
    bool showModal();
    bool TransferDataFromWindow() override;

private:
    eSettingsNavigation* m_navigation;
    wxSizer* m_pagesSizer;
    std::vector<eSettingsPage*> m_pages;
};
