/*
 * Builds a table's mesh in two passes, first positions and colours, then normals, and interpolates
 * on it. Cells lie row after row in one vector, which `at` indexes with the column count as
 * stride.
 */
#include "Application/Tables/Graph3DSurface.h"

#include "Application/Settings/AppConfig.h"
#include "Application/Tables/Table3DCfg.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kHalf = 0.5F;

eVector3 between(const eVector3& a, const eVector3& b, float share)
{
    return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share), std::lerp(a.z, b.z, share)};
}

} // namespace

void eGraph3DSurface::build(const eTable3DCfg& view)
{
    // Set before the passes, because `at` and `normalAt` depend on both counts.
    m_columns = view.columnCount();
    m_rows = view.rowCount();
    m_vertices.clear();
    // The cells must come row by row, or the stored order would not match the index that `at`
    // computes.
    view.allCells().forEach([&](int column, int row) {
        const eVector3 position{view.xBinFraction(column) - kHalf, view.gridColourValue(column, row) - kHalf,
                                view.yBinFraction(row) - kHalf};
        m_vertices.push_back({position, {}, g_appConfig.getGradientColour(view.colourValue(column, row))});
    });
    // Needs a pass of its own, as a normal reads the positions of neighbours to the right and in
    // the next row.
    view.allCells().forEach(
        [this](int column, int row) { m_vertices[column + row * m_columns].normal = normalAt(column, row); });
}

eVector3 eGraph3DSurface::pointAt(float xPosition, float yPosition) const
{
    // Interpolates along two neighbouring rows, then between them. With 5 columns, 0.3 gives 1.2:
    // a fifth of the way from column 1 to 2. At 1 the second index stays on the last column or
    // row.
    const float x = xPosition * static_cast<float>(m_columns - 1);
    const float y = yPosition * static_cast<float>(m_rows - 1);
    const auto alongRow = [&](int row) {
        const int column = static_cast<int>(x);
        return between(at({column, row}).position, at({std::min(column + 1, m_columns - 1), row}).position,
                       x - std::floor(x));
    };
    const int row = static_cast<int>(y);
    return between(alongRow(row), alongRow(std::min(row + 1, m_rows - 1)), y - std::floor(y));
}

eVector3 eGraph3DSurface::normalAt(int column, int row) const
{
    // The slope runs from neighbour to neighbour; at the border the cell itself stands in for the
    // missing one.
    const eVector3& left = at({std::max(column - 1, 0), row}).position;
    const eVector3& right = at({std::min(column + 1, m_columns - 1), row}).position;
    const eVector3& before = at({column, std::max(row - 1, 0)}).position;
    const eVector3& behind = at({column, std::min(row + 1, m_rows - 1)}).position;
    const float dx = right.x - left.x;
    const float dz = behind.z - before.z;
    const eVector3 normal{(right.y - left.y) * dz, -dx * dz, dx * (behind.y - before.y)};
    const float length = std::hypot(normal.x, normal.y, normal.z);
    // A single row or column leaves no slope to cross, so the length is 0 and a fixed unit vector
    // replaces the division.
    return length > 0 ? eVector3{normal.x / length, normal.y / length, normal.z / length} : eVector3{0, 1, 0};
}
