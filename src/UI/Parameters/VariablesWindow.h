#pragma once

#include "Application/Checks/BlockEditor.h"
#include "Application/Checks/BlockRows.h"
#include "UI/Workspace/ChildFrame.h"

#include <vector>

class ePropertyGrid;
class wxPGProperty;
class wxPropertyGridEvent;

/// The document window in which the variables of one parameter block are edited.
class eVariablesWindow : public eChildFrame {
public:
    explicit eVariablesWindow(const eParamBlock& block);
    ~eVariablesWindow() override;

    ePropertyGrid& grid() const { return *m_grid; }

    void prepareShow() override;
    void prepareHide() override;

private:
    struct eRow : eBlockRow {
        wxPGProperty* property = nullptr;
    };

    /// The rows follow once the running event has returned, or when the window is next shown.
    void refreshData();
    void createToolbar();
    void refreshIfNeeded();
    void showRows();
    /// The heading and every shown row, in no more height than `room`; a scroll bar takes the rest.
    wxSize fittedBodySize(int room) const;
    /// Rows that a rule has just shown get room, as those shown when the window opened did.
    void growToShownRows();
    void buildRows(const std::vector<eBlockRow>& rows);
    void showRow(const eRow& row);
    void reportFaultyDefinition() const;
    void measureColumns();
    void placeSplitter();
    /// Null for the heading, and for no row at all.
    const eRow* rowOf(const wxPGProperty* property) const;
    /// Null unless the selected row can be edited.
    const eRow* selectedRow() const;

    void OnUpdateValue(wxPropertyGridEvent& event);
    void OnGridSelected(wxPropertyGridEvent& event);
    void OnGridCharHook(wxKeyEvent& event);
    void OnGridChar(wxKeyEvent& event);
    void OnRestoreDefaults();
    void startEditWithText(wxPGProperty* property, const wxString& text);
    void editPassword(std::optional<wxUniChar> firstCharacter);
    void setPassword(const eParamBlockParam& param, const wxString& password);

    const eParamBlock& m_block;
    eBlockEditor m_editor;
    ePropertyGrid* m_grid;
    std::vector<eRow> m_rows;
    int m_labelWidth = 0;
    int m_valueWidth = 0;
    std::ptrdiff_t m_shownRowCount = 0;
};
