/*
 * Shows a one-axis table as a curve above a one-row grid, both reading the same view. The
 * constructor fills the splitter, binds the view and subscribes to the live tick, which follows
 * the model and repaints the panes. Showing the window and loading its stored state follow the
 * model first as well, so that they work with the axes in force now.
 */
#include "UI/Tables/ChildTable2D.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Tables/TableAxes.h"
#include "Application/Tables/TableWindowSizes.h"
#include "UI/Tables/Graph2D.h"
#include "UI/Tables/Table3D.h"
#include "UI/Tables/ThinTableSplitter.h"
#include "UI/Widgets/Theme.h"

namespace {

constexpr double kCurveShareOfGrowth = 0.8;
constexpr int kMinimumPaneSize = 20;

struct eStoredState {
    static constexpr std::int32_t kLayout = 0;
    std::int32_t sash;
};
static_assert(isDesktopStateLaidOut<eStoredState, 0, std::int32_t>(),
              "The 2D table's stored state changed: bump its kLayout, then list its fields here");

} // namespace

eChildTable2D::eChildTable2D(const eParamBlock& block)
    : eChildTable(block, kCurveShareOfGrowth, kMinimumPaneSize), m_curve(new eGraph2D(&splitter(), grid()))
{
    setIcon("table2d");
    grid().setMargins(kOneRowMargins);
    setTableReadOnly(view().table->isReadOnly);
    splitter().SplitHorizontally(m_curve, &grid());
    // A virtual call in the base constructor would not reach this override, so the view is bound
    // here, once the panes exist.
    eChildTable2D::setupAxes();

    addPartialProjectTools();
    tools().addTool(
        {"Restore to defaults", "default", [this] { restoreDefaults(); }, [] { return !refusesEdits(g_memoryMap); }});
    tools().addSeparator();
    addHelpTool();
    subscribeForLife(eWindowChange::Live, [this] { updateLive(); });
}

eChildTable2D::~eChildTable2D()
{
    // The curve still exists here, since the panes go with the base class.
    m_curve->endDrag();
}

eDesktopState eChildTable2D::getDesktopState() const
{
    return eDesktopState::from(eStoredState{splitter().GetSashPosition()});
}

void eChildTable2D::setDesktopState(const eDesktopState& state)
{
    followModel();
    // A stored sash of 0 or less leaves the splitter as it is.
    if (const int sash = state.as<eStoredState>().sash; sash > 0)
        splitter().SetSashPosition(sash);
}

void eChildTable2D::updateLive()
{
    followModel();
    repaintPanes();
}

void eChildTable2D::prepareShow()
{
    followModel();
    // The size depends on the column count, so the view must be up to date by now.
    applySize(curveWindowSize(view().columnCount(), preferredCellSize(), getDisplayScale()));
}

void eChildTable2D::prepareHide()
{
    m_curve->endDrag();
    eChildTable::prepareHide();
}

void eChildTable2D::setupAxes()
{
    // The base binds the view first, so that its binding does not have the last word on the X
    // channel.
    eChildTable::setupAxes();
    if (tableClass() == eTableClass::RotarySwitch)
        view().setXChannel(rotarySwitchChannel(g_memoryMap, block()));
}

void eChildTable2D::restoreDefaults()
{
    eMemoryMapTblEntry& table = *view().table;
    // The edit encloses the change: it is opened before the defaults overwrite the values and
    // committed after the whole table has been passed to it.
    eModelEdit edit(g_memoryMap, "Restore to defaults in table " + g_configTree.labelOf(table.name));
    edit.recordEvenIfUnchanged();
    table.restoreDefaults();
    edit.sendWhole(table);
    edit.commit();
    refreshData();
}
