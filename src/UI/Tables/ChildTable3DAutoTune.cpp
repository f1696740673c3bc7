/*
 * Shows the results of an autotune run in the grid and surface of a VE table, and applies the
 * selected proposals to the table. Whatever changes the results or the kind shown ends in
 * `showResults`, which binds them to the view and brings title, summary, tools and panes up to
 * date. While the window is active, each live tick publishes its selection in `g_autotune`, where
 * other table windows read it; hiding, deactivating or destroying the window withdraws it.
 */
#include "UI/Tables/ChildTable3DAutoTune.h"

#include "Application/Logging/FrameStore.h"
#include "Common/UserPrompts.h"
#include "UI/Tables/AutotuneFeature.h"
#include "UI/Tables/Table3D.h"
#include "UI/Widgets/MenuActions.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

eChildTable3DAutoTune::eChildTable3DAutoTune(const eParamBlock& block) : eChildTable3D(block, eViewToolsOnly{})
{
    setIcon("autotune");
    // The base constructor cannot reach this override, and `m_results` did not exist yet while it
    // ran.
    setupAxes();

    tools().addSeparator();
    tools().addTool({"Refresh autotune", "refresh", [] { runAutotuneDialog(); }, [] { return !g_frameStore.empty(); }});
    tools().addSeparator();
    // The tools keep references to the entries of `kAutotuneViews`, and the pressed state compares
    // addresses. So `m_shown` must point into that array, not to a copy.
    for (const eAutotuneView& kind : kAutotuneViews) {
        tools().addTool({kind.label,
                         kind.icon,
                         [this, &kind] { showResults(kind); },
                         {},
                         [this, &kind] { return m_shown == &kind; }});
    }
    tools().addSeparator();
    addHelpTool("log_Autotune");

    m_summary = new wxStaticText(body(), wxID_ANY, {});
    body()->GetSizer()->Add(m_summary, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(4)));
    subscribeForLife(eWindowChange::Live, [this] { followRun(); });
}

eChildTable3DAutoTune::~eChildTable3DAutoTune()
{
    g_autotune.autotuneSelection.reset();
    // The panes show `m_results`, which goes before the base class would destroy them.
    body()->DestroyChildren();
}

void eChildTable3DAutoTune::followRun()
{
    // New results are taken before the update paints, and the selection is published last, after
    // they may have collapsed it.
    if (g_autotune.resultsReady)
        takeNewResults();
    eChildTable3D::updateLive();
    tools().updateTools();
    if (isActive())
        g_autotune.autotuneSelection = grid().selection();
}

void eChildTable3DAutoTune::takeNewResults()
{
    g_autotune.resultsReady = false;
    // A selection of the last proposal would apply all of the new one at a key.
    grid().collapseSelection();
    showResults(*m_shown);
}

void eChildTable3DAutoTune::prepareShow()
{
    eChildTable3D::prepareShow();
    showResults(*m_shown);
}

void eChildTable3DAutoTune::prepareHide()
{
    eChildTable3D::prepareHide();
    g_autotune.autotuneSelection.reset();
}

void eChildTable3DAutoTune::activationChanged(bool active)
{
    eChildTable3D::activationChanged(active);
    // Once the selection is withdrawn, the other windows return to their own at their next live
    // tick.
    if (!active)
        g_autotune.autotuneSelection.reset();
}

bool eChildTable3DAutoTune::appendCellMenuItems(wxMenu& menu)
{
    appendAction(
        menu, labelWithKey(eText::MenuApplySelection100, eKeyFunction::AutotuneApply100),
        [this] { applyProposedVe(100); }, "applyVe100");
    appendAction(
        menu, labelWithKey(eText::MenuApplySelection50, eKeyFunction::AutotuneApply50), [this] { applyProposedVe(50); },
        "applyVe50");
    menu.AppendSeparator();
    appendAction(
        menu, getText(eText::MenuCopyCells), [this] { grid().copyCells(); }, "copyIcon");
    return true;
}

void eChildTable3DAutoTune::applyProposedVe(int percent)
{
    // The percentage is 100 or 50 from the menu. A refusal is reported with its reason, and the
    // results are shown again either way.
    if (const eStatus status = g_autotune.applyProposedVe(view(), grid().selection(), percent); !status)
        userPrompts().showMessage(
            {.text = status.reason(), .caption = getText(eText::Autotune), .icon = eMessageIcon::Warning});
    showResults(*m_shown);
}

void eChildTable3DAutoTune::setupAxes()
{
    // The base binds the view to the table itself, and the results then take over. This order
    // holds too when a change of the model makes the axes be set up again.
    eChildTable3D::setupAxes();
    m_results.show(g_autotune, *m_shown, *view().table, view());
}

void eChildTable3DAutoTune::showResults(const eAutotuneView& kind)
{
    // `setupAxes` reads `m_shown`, so the kind is set first.
    m_shown = &kind;
    setupAxes();
    setTitle(kind.title);
    if (m_summary)
        m_summary->SetLabel(autotuneSummary(g_autotune));
    tools().updateTools();
    repaintPanes();
}
