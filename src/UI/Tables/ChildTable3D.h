#pragma once

#include "Application/Tables/RealTimeAutotune.h"
#include "Application/Tables/TableWindowSizes.h"
#include "UI/Tables/ChildTable.h"

class eGraph3D;
class eTable3D;

/// What each live tick repaints of a table's grid and of its surface, which may be null.
void repaintLivePanes(eTable3D& grid, eGraph3D* surface);

/// The window of a table with two axes: its grid, its surface, or both.
class eChildTable3D : public eChildTable {
public:
    explicit eChildTable3D(const eParamBlock& block);

    /// Null without OpenGL; the window then stays grid only.
    eGraph3D* graph() const { return m_graph; }
    eViewMode viewMode() const { return m_viewMode; }
    /// The window grows or shrinks by a pane.
    void switchView(eViewMode mode);

    eDesktopState getDesktopState() const override;
    void setDesktopState(const eDesktopState& state) override;
    void prepareShow() override;
    void prepareHide() override;
    void activationChanged(bool active) override;

    bool showsSelection() const override { return isHostActive() || mirrorsAutotune(); }
    /// Only a VE table can be tuned.
    void toggleRealTimeAutotune() override;
    bool isRealTimeAutotuneOn() const { return m_realTimeAutotune.has_value(); }

    /// The two modes exclude each other.
    void toggleFollowCursor() override;
    void toggleAutoModify() override;

protected:
    struct eViewToolsOnly {};

    /// For a window that shows other values in the layout of the block's table, by overriding `setupAxes`. Its toolbar
    /// holds the view modes, "History lines" and "Follow cursor". It calls `updateLive` at the live ticks itself.
    eChildTable3D(const eParamBlock& block, eViewToolsOnly);

    void updateLive();

private:
    void createSurface();
    void addViewTools();
    void addEditingTools();
    void arrangePanes(eViewMode mode);
    /// While the autotune window is active, a VE table's window shows the selection there, and keeps its own.
    bool mirrorsAutotune() const;
    void restoreOwnSelection();
    void stepRealTimeAutotune();
    void stopRealTimeAutotune();

    eGraph3D* m_graph = nullptr;
    eViewMode m_viewMode = eViewMode::GridOnly;
    std::optional<eRealTimeAutotune> m_realTimeAutotune;
    std::optional<eCellRange> m_ownSelection;
};

/// Shows or hides the trail of the operating point in every table, and saves the choice.
void setTable3DHistoryLines(bool visible);
bool areTable3DHistoryLinesVisible();
