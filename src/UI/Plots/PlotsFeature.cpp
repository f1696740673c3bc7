/*
 * Registers the scatter plot and the dyno with the window registry, where each request that is let
 * through creates a new frame.
 */
#include "UI/Plots/PlotsFeature.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "UI/Plots/DynoWindow.h"
#include "UI/Plots/ScatterPlotWindow.h"
#include "UI/Workspace/WindowRegistry.h"

void installPlotsFeature()
{
    g_windowRegistry.registerWindow(eWindowKind::Scatter, [](const eWindowRequest&) { return new eScatterPlotWindow; });
    g_windowRegistry.registerWindow(eWindowKind::Dyno, {.opener = [](const eWindowRequest&) { return new eDynoWindow; },
                                                        .prepare =
                                                            [](eWindowRequest&) {
                                                                // The dyno depends on this variable being in the
                                                                // memory map. Without it the user is told the reason
                                                                // first, and false then turns the request down.
                                                                if (g_memoryMap.findVariable(vars::dynoShowMixture))
                                                                    return true;
                                                                explainWindowRefusal(getText(eText::DynoNeedsFirmware));
                                                                return false;
                                                            }});
}
