#include "UI/Plots/DynoWindow.h"

#include "Application/Parameters/MemoryMap.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Plots/DynoChart.h"
#include "UI/Widgets/FileChooser.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/ToolStrip.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

wxString defaultPictureName()
{
    const wxDateTime::Tm now = wxDateTime::Now().GetTm();
    return wxString::Format("dyno_%d%d%d_%d%d", now.year, now.mon + 1, now.mday, now.hour, now.min);
}

} // namespace

eDynoWindow::eDynoWindow() : m_chart(new wxWindow(body(), wxID_ANY, {}, {}, wxFULL_REPAINT_ON_RESIZE))
{
    setIcon("dyno");
    tools().addTool({"Save dyno", "save", [this] { OnSavePicture(); }});
    addHelpTool("log_Dyno");
    m_chart->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_chart->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(m_chart);
        drawChart(dc);
    });
    setContent(m_chart);
    setMinBodySize(scaled({500, 330}));
    setBodySize(scaled({600, 400}));
    computePower();
    subscribeForLife(eWindowChange::Data, [this] { refreshData(); });
    subscribeForLife(eWindowChange::Live, [this] { updateLive(); });
}

void eDynoWindow::refreshData()
{
    m_chart->Refresh();
}

void eDynoWindow::updateLive()
{
    if (g_dynoNewRun || eDynoVehicle::of(g_memoryMap) != m_vehicle)
        computePower();
}

void eDynoWindow::computePower()
{
    g_dynoNewRun = false;
    m_vehicle = eDynoVehicle::of(g_memoryMap);
    m_curves.computeCurves(g_dynoSamples, m_vehicle);
    m_chart->Refresh();
}

void eDynoWindow::drawChart(wxDC& dc) const
{
    drawDynoChart(dc, m_chart->GetClientSize(), m_curves, eDynoChartOptions::of(g_memoryMap));
}

void eDynoWindow::OnSavePicture()
{
    const std::optional<wxString> path =
        askFileInWorkingFolder({eFileRequest::Purpose::Save, "Save dyno picture", g_deviceManager.getDeviceFolder(),
                                defaultPictureName(), formatText(eText::FilesOfKind, "PNG") + " (*.png)|*.png"});
    if (!path)
        return;

    wxBitmap picture(m_chart->GetClientSize());
    {
        wxMemoryDC dc(picture);
        drawChart(dc);
    }
    reportFailure(savePng(picture.ConvertToImage(), *path));
}
