/*
 * Computes the body, minimum size and sash position of table windows from the cell count and cell
 * size. A surface window is sized as a single grid pane and then multiplied by the panes that its
 * mode shows. A curve window takes its width from the grid and its curve height from that width.
 */
#include "Application/Tables/TableWindowSizes.h"

#include "Application/Tables/GridLayout.h"

#include <algorithm>

namespace {

constexpr eGridMargins kMargins;
constexpr int kMinCurveHeight = 180;
constexpr double kCurveShrinkLimit = 1.2;
/// What the upper pane gives up to the lower one.
constexpr int kSashLift = 24;

// The number of panes across and down, not a size in pixels.
eSize panesIn(eViewMode mode)
{
    return {mode == eViewMode::SideBySide ? 2 : 1, mode == eViewMode::Stacked ? 2 : 1};
}

} // namespace

eTableWindowSize curveWindowSize(int columns, eSize cell, double displayScale)
{
    const double extraColumns = kMargins.extraColumns * (columns == 2 ? 2.0 : 1.0);
    const int width = static_cast<int>((columns + extraColumns) * cell.width);
    // A third in whole pixels: width 600 gives 200, and width 400 gives 132, which at a display
    // scale of 1 is then raised to the minimum of 180.
    const int third = width / 6 * 2;
    const int curveHeight = std::max(static_cast<int>(displayScale * third), kMinCurveHeight);
    const int height = curveHeight + 2 * cell.height;
    return {{width, height},
            {static_cast<int>(width / kCurveShrinkLimit), static_cast<int>(height / kCurveShrinkLimit)},
            curveHeight - kSashLift};
}

eTableWindowSize surfaceWindowSize(int columns, int rows, eSize cell, bool square, eViewMode mode)
{
    // With 12 columns and 8 rows the cells grow by 1.5. With 40 columns and 8 rows the factor
    // stops at 2, and a table taller than wide stays at 1.
    const double stretch = square ? std::clamp(static_cast<double>(columns) / rows, 1.0, 2.0) : 1;
    const eSize pane{static_cast<int>((columns + double{kMargins.extraColumns}) * cell.width),
                     static_cast<int>((rows + double{kMargins.extraRows}) * cell.height * stretch)};
    eTableWindowSize size{bodyAfterSwitch(pane, eViewMode::GridOnly, mode), {16 * (columns + 2), 12 * rows + 24}};
    if (mode == eViewMode::SideBySide)
        size.sash = pane.width;
    else if (mode == eViewMode::Stacked)
        size.sash = pane.height - kSashLift;
    return size;
}

eSize bodyAfterSwitch(eSize body, eViewMode from, eViewMode to)
{
    // Divides before multiplying, so a remainder is dropped: a side-by-side body 801 wide becomes
    // 400 as a grid only, and 800 when switched back.
    return {body.width / panesIn(from).width * panesIn(to).width,
            body.height / panesIn(from).height * panesIn(to).height};
}
