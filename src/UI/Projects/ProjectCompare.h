#pragma once

#include "Application/Projects/ProjectComparison.h"
#include "Common/Notifier.h"
#include "UI/Workspace/ChildFrame.h"

class eReportList;
class wxListEvent;
class wxStaticText;

/// Lists the parameters or the tables in which the open project differs from a file.
class eProjectCompare : public eChildFrame {
public:
    /// The comparison outlives its windows, which close with every change of definition.
    explicit eProjectCompare(std::shared_ptr<eProjectComparison> comparison);

private:
    void refreshData();
    void OnListRightClick(wxListEvent& event);

    void openFile();
    void showView(bool tables);
    void showRows();

    std::shared_ptr<eProjectComparison> m_comparison;
    eReportList* m_list;
    wxStaticText* m_summary;
    std::vector<eDifference> m_rows;
    bool m_showTables = false;
    /// A save changes the title, and may have written the compared file.
    eSubscription m_saved;
};
