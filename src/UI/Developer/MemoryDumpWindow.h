#pragma once

#include "Core/Exports/MemoryDump.h"
#include "UI/Workspace/ChildFrame.h"

class eReportList;

/// Lists the loaded definitions as they were when a view was last chosen.
class eMemoryDumpWindow : public eChildFrame {
public:
    explicit eMemoryDumpWindow(std::function<void()> build);

private:
    void addViewTool(eDumpView view, const wxString& icon, const wxString& hint);
    void showView(eDumpView view);

    eReportList* m_list;
    eDumpView m_view = eDumpView::Variables;
};
