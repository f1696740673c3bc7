#pragma once

#include "Application/Tables/Table3DCfg.h"
#include "Application/Tables/TableClass.h"
#include "UI/Tables/TableHost.h"
#include "UI/Workspace/ChildFrame.h"

class eTable3D;
class eThinTableSplitter;
struct eTableWindowSize;

/// What the table windows share: a view that follows the model, and a grid in one pane of a splitter.
class eChildTable : public eChildFrame, public eTableHost {
public:
    ~eChildTable() override;

    eTable3DCfg& view() { return m_view; }
    eTable3D& grid() const { return *m_grid; }
    eTableClass tableClass() const { return m_class; }

    /// Follows a change of the model, which a hidden window hears of too.
    void refreshData();
    void prepareHide() override;
    void activationChanged(bool active) override;

    bool isHostActive() const override { return isActive(); }
    void gridChanged() override { repaintPanes(); }

protected:
    /// The open project must hold the block's table.
    eChildTable(const eParamBlock& block, double sashGravity, int minimumPaneSize);

    const eParamBlock& block() const { return m_block; }
    eThinTableSplitter& splitter() const { return *m_splitter; }
    eSize preferredCellSize() const;
    void applySize(const eTableWindowSize& size);
    void addPartialProjectTools();
    void repaintPanes();
    /// For a table that the definitions keep from the user; any table is read-only while the ECU takes no edits.
    void setTableReadOnly(bool readOnly);

    /// Runs `setupAxes` if the model or the option "Load on Y axis" has changed since.
    void followModel();
    /// Binds the view to the table over the axes that the model's variables choose now.
    virtual void setupAxes();

private:
    const eParamBlock& m_block;
    eTableClass m_class;
    eTable3DCfg m_view;
    eThinTableSplitter* m_splitter;
    eTable3D* m_grid = nullptr;
    bool m_isTableReadOnly = false;
};
