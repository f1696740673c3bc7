#pragma once

#include "UI/Displays/BoxGaugeRenderer.h"
#include "UI/Displays/RoundGaugeRenderer.h"

#include <wx/window.h>

/// Shows one log channel as a dial, a value box or a bar.
class eGauge : public wxWindow {
public:
    /// An index outside the log map shows "None".
    eGauge(wxWindow* parent, int channel);

    int channel() const { return m_channel; }
    eGaugeType gaugeType() const { return m_view.type; }
    void setGaugeType(eGaugeType type);

    /// Reads the channel, and repaints if anything has changed.
    void updateLive() { setGaugeType(gaugeType()); }

    const eGaugeView& view() const { return m_view; }
    const eRoundGaugeRenderer& renderer() const { return m_renderer; }
    const eBoxGaugeRenderer& boxRenderer() const { return m_boxRenderer; }

private:
    void OnPaint(wxPaintEvent& event);

    int m_channel;
    eGaugeView m_view;
    eRoundGaugeRenderer m_renderer;
    eBoxGaugeRenderer m_boxRenderer;
};
