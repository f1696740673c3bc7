/*
 * Provides the frame that holds measured windows, a repaint that returns only when the drawing is
 * done, and a plain bitmap copy as the cost to compare with.
 */
#include "support/gui/Painting.h"

#include "support/gui/Waiting.h"

#include <wx/dcclient.h>
#include <wx/image.h>

#include <gtk/gtk.h>

eBenchFrame::eBenchFrame(wxSize clientSize) : wxFrame(nullptr, wxID_ANY, "Benchmark", {0, 0})
{
    SetClientSize(clientSize);
    Show();
    settle();
}

void eBenchFrame::fillWith(wxWindow& window)
{
    window.SetSize(wxRect(GetClientSize()));
    settle();
}

void repaintNow(wxWindow& window)
{
    // Update paints only what is invalid, so without this a repeated call would measure nothing.
    window.Refresh();
    window.Update();
    gdk_display_sync(gdk_display_get_default());
}

eMeasurement oneBlit(wxSize size)
{
    return [size](benchmark::State& state) {
        const wxBitmap picture{wxImage(size)};
        eBenchFrame frame(size);
        auto* canvas = new wxWindow(&frame, wxID_ANY);
        // Keeps the toolkit from erasing the background first, which would add to the copy.
        canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
        canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent&) { wxPaintDC(canvas).DrawBitmap(picture, 0, 0); });
        frame.fillWith(*canvas);
        for ([[maybe_unused]] auto iteration : state)
            repaintNow(*canvas);
    };
}
