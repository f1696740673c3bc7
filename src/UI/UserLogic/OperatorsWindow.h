#pragma once

#include "Application/UserLogic/OperatorSettings.h"
#include "UI/Widgets/PropertyWindow.h"

/// Edits one operator of a user function, showing the rows that its operation uses.
class eOperatorsWindow : public ePropertyWindow {
public:
    eOperatorsWindow(wxWindow* parent, const eUserFunctionOperator& record);

    eUserFunctionOperator record() const { return storeOperator(m_settings, m_original); }

private:
    void addRows();
    void updateRowsForOperation();
    void updateChannelLimits();

    void OnPropertyChanged(const ePropertyItem& item) override;
    void OnOK() override;

    eUserFunctionOperator m_original;
    eOperatorSettings m_settings;
};
