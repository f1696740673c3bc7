#include "UI/Displays/Gauge.h"

#include "UI/Displays/BoxGaugeRenderer.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>

eGauge::eGauge(wxWindow* parent, int channel) : m_channel(channel)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    Bind(wxEVT_PAINT, &eGauge::OnPaint, this);
    updateLive();
}

void eGauge::setGaugeType(eGaugeType type)
{
    eGaugeView view = eGaugeView::of(type, eChannelReading::displayed(m_channel));
    if (view == m_view)
        return;
    m_view = std::move(view);
    Refresh(false);
}

void eGauge::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    switch (m_view.type) {
    case eGaugeType::Round:
        return m_renderer.draw(dc, GetClientSize(), GetContentScaleFactor(), m_view);
    case eGaugeType::Value:
    case eGaugeType::Bar:
        return m_boxRenderer.draw(dc, GetClientSize(), GetContentScaleFactor(), m_view);
    }
}
