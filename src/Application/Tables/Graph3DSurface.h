#pragma once

#include "Application/Tables/Cell.h"
#include "Common/Colour.h"

#include <vector>

class eTable3DCfg;

struct eVector3 {
    bool operator==(const eVector3&) const = default;

    float x = 0;
    float y = 0;
    float z = 0;
};

struct eSurfaceVertex {
    bool operator==(const eSurfaceVertex&) const = default;

    eVector3 position;
    eVector3 normal;
    eColour colour;
};

/// A table as a mesh with one vertex a cell, in the box from -0.5 to 0.5: columns along x, values up y, rows along z.
class eGraph3DSurface {
public:
    /// Allocates only when the table is larger than any before.
    void build(const eTable3DCfg& view);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    const eSurfaceVertex& at(eCell cell) const { return m_vertices[cell.column + cell.row * m_columns]; }
    /// The place on the mesh of an operating point, which runs from 0 to 1 in equal steps a bin.
    eVector3 pointAt(float xPosition, float yPosition) const;

    bool operator==(const eGraph3DSurface&) const = default;

private:
    eVector3 normalAt(int column, int row) const;

    int m_columns = 0;
    int m_rows = 0;
    std::vector<eSurfaceVertex> m_vertices;
};
