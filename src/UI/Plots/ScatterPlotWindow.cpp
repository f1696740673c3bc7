/*
 * Wraps a scatter plot in a child frame with tools for configuring it and for help. The live event
 * drives it: pending changes of channel settings cause a recompute, and then the plot follows the
 * log. Its configuration is also what the desktop stores and restores.
 */
#include "UI/Plots/ScatterPlotWindow.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/ChannelSettings.h"
#include "UI/Plots/ScatterPlot.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/ToolStrip.h"

eScatterPlotWindow::eScatterPlotWindow() : m_plot(new eScatterPlot(body()))
{
    setIcon("scatter");
    tools().addTool({"Configure data", "logList", [this] { OnConfigure(); }});
    addHelpTool("log_Scatter_1");
    m_plot->setConfiguration(eScatterConfig::standard(g_logMap));
    setContent(m_plot);
    setMinBodySize(scaled({500, 330}));
    setBodySize(scaled({600, 400}));
    subscribeForLife(eWindowChange::Live, [this] { updateLive(); });
}

eDesktopState eScatterPlotWindow::getDesktopState() const
{
    return eDesktopState::from(m_plot->samples().configuration());
}

void eScatterPlotWindow::setDesktopState(const eDesktopState& state)
{
    eChildFrame::setDesktopState(state);
    // A default state stands for nothing stored and gives the standard channels. A stored
    // configuration is first limited to the current log map.
    m_plot->setConfiguration(state == eDesktopState() ? eScatterConfig::standard(g_logMap)
                                                      : state.as<eScatterConfig>().limited(g_logMap));
}

void eScatterPlotWindow::updateLive()
{
    // One pending change is used up per live update, so a count of 3 leads to recomputes in three
    // updates.
    if (g_channelSettingsChanged > 0) {
        --g_channelSettingsChanged;
        m_plot->recompute();
    }
    m_plot->followLog();
}

void eScatterPlotWindow::OnConfigure()
{
    // The dialog's items point into this copy, which keeps the plot unchanged until the result is
    // handed over below.
    eScatterConfig config = m_plot->samples().configuration();
    ePropertyWindow dialog(this, "Configure scatter plot");
    for (std::size_t axis = 0; axis < config.channels.size(); ++axis) {
        const wxString name("XYZ"[axis]);
        dialog.addItem(ePropertyItem::channel(name + " Axis Channel", &config.channels[axis]));
        dialog.addItem({name + " Axis Filter Samples", &config.filters[axis], 1, eScatterConfig::kLongestFilter});
    }
    dialog.addItem({"Point size", &config.pointSize, 1, eScatterConfig::kLargestPoint});
    if (dialog.fitToContent(450))
        m_plot->setConfiguration(config.limited(g_logMap));
}
