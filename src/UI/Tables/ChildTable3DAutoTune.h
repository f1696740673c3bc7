#pragma once

#include "Application/Tables/AutotuneTable.h"
#include "UI/Tables/ChildTable3D.h"

class wxStaticText;

/// Shows the results of `g_autotune` in the layout of a VE table, and applies those that the user selects.
class eChildTable3DAutoTune : public eChildTable3D {
public:
    explicit eChildTable3DAutoTune(const eParamBlock& block);
    ~eChildTable3DAutoTune() override;

    void prepareShow() override;
    void prepareHide() override;
    void activationChanged(bool active) override;

    /// Shows the results of a run that has just ended, with the selection collapsed to the cursor.
    void takeNewResults();

    bool isAutotuneView() const override { return true; }
    bool appendCellMenuItems(wxMenu& menu) override;
    void applyProposedVe(int percent) override;
    bool showsModifiedCells() const override { return false; }

private:
    void followRun();
    void setupAxes() final;
    void showResults(const eAutotuneView& kind);

    const eAutotuneView* m_shown = &kAutotuneViews.front();
    eAutotuneTable m_results;
    /// Which frames the run took, and why it left the others out.
    wxStaticText* m_summary = nullptr;
};
