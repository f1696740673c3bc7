#pragma once

#include "UI/Displays/ValueListView.h"
#include "UI/Workspace/ChildFrame.h"

/// Lists the live values of a log group: one of the firmware's, or one of the three that the user fills.
class eLogGroupWindow : public eChildFrame {
public:
    /// `customNumber` is 1 to 3 for a user group, else 0. A name that is no group gives an empty list.
    eLogGroupWindow(const wxString& groupName, int customNumber);

    eValueListView& list() const { return *m_list; }

    eDesktopState getDesktopState() const override;
    void setDesktopState(const eDesktopState& state) override;
    int wholeWidth() const override;
    bool showsLiveValues() const override { return true; }

private:
    void refreshData();
    void OnRightDown(wxMouseEvent& event);
    void OnListKeyDown(wxKeyEvent& event);

    bool isUserGroup() const { return m_customNumber > 0; }
    std::vector<eValueRow> groupRows() const;
    void fitToRows();
    void showContextMenu(wxPoint position);
    void removeRow(int row);
    bool canMoveRow(int row, int step) const;
    void moveRow(int row, int step);

    wxString m_groupName;
    int m_customNumber;
    eValueListView* m_list;
};
