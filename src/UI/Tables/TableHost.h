#pragma once

class wxMenu;

/// What a grid asks of the window around it. This base class is a window that is always active and has no tools.
class eTableHost {
public:
    virtual ~eTableHost() = default;

    /// The selected columns and rows have their headers highlighted.
    virtual bool isHostActive() const { return true; }
    virtual bool showsSelection() const { return isHostActive(); }
    /// Cells, cursor or selection were changed in the grid: the views beside it need a repaint.
    virtual void gridChanged() {}

    virtual void toggleFollowCursor() {}
    virtual void toggleAutoModify() {}
    virtual void toggleRealTimeAutotune() {}

    /// The grid shows results: cells can be selected and copied, but neither they nor the bins changed.
    virtual bool isAutotuneView() const { return false; }
    /// True when these items replace the grid's own. `appendAction` makes one.
    virtual bool appendCellMenuItems(wxMenu& /*menu*/) { return false; }
    virtual void applyProposedVe(int /*percent*/) {}
    virtual bool showsModifiedCells() const { return true; }
};
