#pragma once

#include "UI/Tables/ChildTable.h"

class eGraph2D;

/// The window of a table with one axis: its curve above its grid.
class eChildTable2D : public eChildTable {
public:
    explicit eChildTable2D(const eParamBlock& block);
    ~eChildTable2D() override;

    eGraph2D& curve() const { return *m_curve; }

    eDesktopState getDesktopState() const override;
    void setDesktopState(const eDesktopState& state) override;
    void prepareShow() override;
    void prepareHide() override;

private:
    void updateLive();
    void setupAxes() override;
    void restoreDefaults();

    eGraph2D* m_curve;
};
