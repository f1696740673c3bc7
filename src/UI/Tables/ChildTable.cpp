/*
 * The common part of table windows: a grid in a splitter, drawn from a view that the window owns
 * and its panes refer to. The constructor fills the view before it builds the grid. Later, each
 * data change runs refreshData, which brings axes, value range and read-only state up to date and
 * then repaints the panes. A hidden window leaves the axes alone.
 */
#include "UI/Tables/ChildTable.h"

#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Tables/TableAxes.h"
#include "Application/Tables/TableWindowSizes.h"
#include "UI/Tables/Table3D.h"
#include "UI/Tables/ThinTableSplitter.h"
#include "UI/Widgets/Theme.h"

eChildTable::eChildTable(const eParamBlock& block, double sashGravity, int minimumPaneSize)
    : m_block(block),
      m_class(tableClassOf(block, g_memoryMap.findTable(block.variable)->height == 1)),
      m_splitter(new eThinTableSplitter(body(), sashGravity, minimumPaneSize))
{
    m_view.tableClass = block.wndClass;
    // Named with its class, because a constructor does not reach a derived class's override. It
    // runs before the grid is built on the view.
    eChildTable::setupAxes();
    m_grid = new eTable3D(m_splitter, m_view, this);
    setContent(m_splitter);
    // Needs the grid, so it cannot come earlier.
    setTableReadOnly(false);
    subscribeForLife(eWindowChange::Data, [this] { refreshData(); });
}

eChildTable::~eChildTable()
{
    // The panes refer to the view, which goes before the base class would destroy them.
    body()->DestroyChildren();
}

void eChildTable::refreshData()
{
    // Bins are shared: a hidden window must not describe them over a shown one.
    if (IsShown())
        followModel();
    m_view.updateValueRange();
    // Passes the window's own setting again, because the model may have begun or ceased to refuse
    // edits.
    setTableReadOnly(m_isTableReadOnly);
    repaintPanes();
}

void eChildTable::setTableReadOnly(bool readOnly)
{
    // What was asked for is kept apart from what the grid shows. If false was asked for while the
    // model refuses edits, the grid is read-only, and the first refresh after the refusal ends
    // makes it editable again.
    m_isTableReadOnly = readOnly;
    if (const bool shown = readOnly || refusesEdits(g_memoryMap); shown != m_grid->isReadOnly())
        m_grid->setReadOnly(shown);
}

void eChildTable::prepareHide()
{
    m_grid->cancelEdit();
}

void eChildTable::activationChanged(bool active)
{
    // Focus that is already inside the window stays where it is. Otherwise it goes to the grid or,
    // if that is hidden, to the first pane.
    if (active && !IsDescendant(FindFocus()))
        (m_grid->IsShown() ? m_grid : m_splitter->GetWindow1())->SetFocus();
    m_grid->Refresh(false);
}

eSize eChildTable::preferredCellSize() const
{
    return {m_grid->preferredCellWidth(), m_grid->preferredCellHeight()};
}

void eChildTable::applySize(const eTableWindowSize& size)
{
    setMinBodySize(toWx(size.minimum));
    setBodySize(toWx(size.body));
    if (m_splitter->IsSplit())
        m_splitter->SetSashPosition(size.sash);
}

void eChildTable::addPartialProjectTools()
{
    addServiceTool(eWindowService::ImportPartial);
    addServiceTool(eWindowService::ExportPartial);
}

void eChildTable::repaintPanes()
{
    for (wxWindow* pane : m_splitter->GetChildren())
        pane->Refresh(false);
}

void eChildTable::followModel()
{
    // Compared before setupAxes, which may change the view's orientation.
    const bool turns = m_view.transposed != m_view.wantsTransposed();
    if (!needsRefresh() && !turns)
        return;
    setNeedsRefresh(false);
    setupAxes();
    if (turns) {
        // An open editor and a selection belong to a row and a column, and after a turn these mean
        // another cell: row 2, column 5 becomes row 5, column 2.
        m_grid->cancelEdit();
        m_grid->collapseSelection();
    }
}

void eChildTable::setupAxes()
{
    describeAxes(g_memoryMap, m_block);
    const eTableAxes axes = tableAxes(g_memoryMap, m_block);
    m_view.setTable(*g_memoryMap.findTable(m_block.variable), axes.xBins, axes.yBins);
}
