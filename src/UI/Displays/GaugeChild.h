#pragma once

#include "UI/Displays/Gauge.h"
#include "UI/Workspace/ChildFrame.h"

/// The document window of one gauge. It stays square while the gauge is round.
class eGaugeChild : public eChildFrame {
public:
    explicit eGaugeChild(int channel);

    eGauge& gauge() const { return *m_gauge; }
    void setGaugeType(eGaugeType type);
    void setGaugeSize(eGaugeSize size);

    eDesktopState getDesktopState() const override;
    void setDesktopState(const eDesktopState& state) override;
    bool wantsFastUpdate() const override { return true; }
    bool showsLiveValues() const override { return true; }
    /// Takes the type and the size that the options give to a new gauge.
    void prepareShow() override;
    wxSize constrainBodySize(wxSize proposed, wxSize start, eFramePart edge) const override;
    bool keepsSquareBody() const override;

private:
    /// As `setGaugeType`, but a round gauge becomes square within the window's size.
    void fitGaugeType(eGaugeType type);
    void showContextMenu();

    eGauge* m_gauge;
};
