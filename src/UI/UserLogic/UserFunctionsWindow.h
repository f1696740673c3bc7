#pragma once

#include "Application/Parameters/ModelEdit.h"
#include "Application/UserLogic/FunctionOutline.h"

#include <wx/dialog.h>

class eReportList;
class wxCheckBox;
class wxListEvent;
class wxNumberCtrl;
class wxTextCtrl;

/// Edits one user function of the open project. Nothing reaches the ECU before OK; any other end takes all back.
class eUserFunctionsWindow : public wxDialog {
public:
    eUserFunctionsWindow(wxWindow* parent, int functionIndex);

private:
    wxSizer* createSettings();
    void applyChoices();
    void refreshOperatorList();
    void moveOperator(int index, int groups);

    void OnOperatorActivated(wxListEvent& event);
    void OnOperatorRightClick(wxListEvent& event);
    void OnOK(wxCommandEvent& event);

    int m_functionIndex;
    eUserFunction m_function;
    eModelEdit m_edit;
    std::vector<eFunctionLine> m_lines;

    wxTextCtrl* m_name = nullptr;
    wxCheckBox* m_invert = nullptr;
    wxNumberCtrl* m_value = nullptr;
    eReportList* m_list = nullptr;
};
