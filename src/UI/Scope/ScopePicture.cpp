#include "UI/Scope/ScopePicture.h"

#include "Application/Scope/ScopePalette.h"
#include "UI/Widgets/Theme.h"

#include <wx/dc.h>

#include <cmath>

namespace {

/// Selecting a font is slow, and most labels have that of the one before.
class eFontSelector {
public:
    explicit eFontSelector(wxDC& dc) : m_dc(dc) {}

    void select(const eScopeFont& font)
    {
        if (std::exchange(m_selected, font) == font)
            return;
        wxFont toolkitFont = themeFont(font.isBold ? eFontRole::Bold : eFontRole::Normal);
        toolkitFont.SetPointSize(font.points);
        m_dc.SetFont(toolkitFont);
    }

private:
    wxDC& m_dc;
    std::optional<eScopeFont> m_selected;
};

void fillLogical(ePixelSurface& surface, const eRect& rect, eColour colour)
{
    const auto device = [&](int logical) { return static_cast<int>(std::lround(logical * surface.scale())); };
    const wxPoint corner(device(rect.x), device(rect.y));
    surface.fillRect({corner, wxSize(device(rect.right()) - corner.x, device(rect.bottom()) - corner.y)}, colour.rgb());
}

void drawBox(ePixelSurface& surface, const eScopeBox& box)
{
    if (box.stroke == eScopeStroke::Solid) {
        fillLogical(surface, box.rect, box.colour);
        return;
    }
    const int dash = box.stroke == eScopeStroke::Dotted ? 1 : 4;
    for (int y = box.rect.y; y < box.rect.bottom(); y += dash + 2)
        fillLogical(surface, {box.rect.x, y, box.rect.width, std::min(dash, box.rect.bottom() - y)}, box.colour);
}

} // namespace

int unscaledPoints(int points)
{
    return std::max(unscaled(points), 1);
}

void drawScopePicture(ePixelSurface& surface, const eScopeTrace& trace, const eScopeViewport& viewport)
{
    eScopeScene scene;
    surface.draw([&](wxDC& dc) {
        eFontSelector fonts(dc);
        scene = layOutScope(trace, viewport, [&](const wxString& text, const eScopeFont& font) {
            fonts.select(font);
            return fromWx(dc.GetTextExtent(text));
        });
    });

    for (const eScopeBox& box : scene.boxes)
        drawBox(surface, box);
    for (const eScopeLabel& label : scene.labels) {
        if (label.background)
            fillLogical(surface, label.rect, *label.background);
    }
    surface.draw([&](wxDC& dc) {
        eFontSelector fonts(dc);
        dc.SetTextForeground(toWx(scopePalette(viewport.isDark).text));
        for (const eScopeLabel& label : scene.labels) {
            fonts.select(label.font);
            dc.DrawText(label.text, label.rect.x, label.rect.y);
        }
    });
}

void drawScopeCursor(wxDC& dc, const eScopeTrace& trace, const eScopeViewport& viewport, int mouseX)
{
    constexpr int kPadding = 4;
    const eScopePalette& palette = scopePalette(viewport.isDark);
    const std::vector<eScopeReadout> readouts = scopeReadouts(trace, viewport.view, mouseX);
    eFontSelector(dc).select({unscaledPoints(eScopeFont().points)});

    wxRect box;
    for (const eScopeReadout& readout : readouts)
        box.Union(wxRect(wxPoint(mouseX, readout.top), dc.GetTextExtent(readout.text)));
    box.Inflate(0, kPadding);
    box.width += 2 * kPadding;
    if (box.GetRight() >= viewport.view.width())
        box.x -= box.width - 1;

    dc.SetPen(toWx(palette.separator[0]));
    dc.SetBrush(toWx(palette.behindReadouts));
    dc.DrawRectangle(box);
    for (const eScopeReadout& readout : readouts) {
        dc.SetTextForeground(toWx(readout.isRed ? palette.startReadout : palette.text));
        dc.DrawText(readout.text, box.x + kPadding / 2, readout.top);
    }
    dc.SetPen(toWx(palette.cursor));
    dc.DrawLine(mouseX, 0, mouseX, viewport.height);
}
