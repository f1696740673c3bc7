#include "UI/Plots/PlotsFeature.h"

#include "UI/Plots/DynoWindow.h"
#include "UI/Plots/ScatterPlotWindow.h"
#include "UI/Workspace/WindowRegistry.h"

void installPlotsFeature()
{
    g_windowRegistry.registerWindow(eWindowKind::Scatter, [](const eWindowRequest&) { return new eScatterPlotWindow; });
    g_windowRegistry.registerWindow(eWindowKind::Dyno, [](const eWindowRequest&) { return new eDynoWindow; });
}
