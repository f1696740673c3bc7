/*
 * Shows one channel by building a fresh view of it and repainting only when that differs from the
 * view kept. The paint handler hands the kept view to the dial renderer or the box renderer, and
 * never reads the channel itself.
 */
#include "UI/Displays/Gauge.h"

#include "UI/Displays/BoxGaugeRenderer.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>

eGauge::eGauge(wxWindow* parent, int channel) : m_channel(channel)
{
    // wxWidgets then erases nothing before a paint, so the renderers have to cover the whole
    // client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    Bind(wxEVT_PAINT, &eGauge::OnPaint, this);
    updateLive();
}

void eGauge::setGaugeType(eGaugeType type)
{
    eGaugeView view = eGaugeView::of(type, eChannelReading::displayed(m_channel));
    // `updateLive` passes the current type, so a tick that changes nothing shown ends here without
    // a paint.
    if (view == m_view)
        return;
    m_view = std::move(view);
    Refresh(false);
}

void eGauge::OnPaint(wxPaintEvent&)
{
    if (m_view.type == eGaugeType::Round) {
        // A dial repaints at nearly every tick, and its paint needs no DC.
        if (const std::unique_ptr<wxGraphicsContext> gc = paintContext(*this))
            m_renderer.draw(*gc, GetClientSize(), GetContentScaleFactor(), m_view);
        return;
    }
    wxPaintDC dc(this);
    m_boxRenderer.draw(dc, GetClientSize(), GetContentScaleFactor(), m_view);
}
