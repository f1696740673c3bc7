#pragma once

#include "Application/Tables/CellText.h"
#include "Common/Colour.h"

#include <functional>
#include <vector>

class eTableEditor;

/// How far the mixture was from its target when a cell was last tuned.
enum class eCellGrade { None, Far, Near, OnTarget };

/// All that decides a cell's pixels, so that it needs painting again only when this has changed.
struct eCellLook {
    eCell cell;
    eColour fill;
    eColour outline;
    eColour text;
    int outlineWidth = 1;
    std::optional<eShownNumber> number;
    std::optional<eColour> hatch;
    /// 1 above the value in the ECU's flash, -1 below it; 0 when equal or not to be shown.
    int modified = 0;
    bool marked = false;
    bool locked = false;

    bool operator==(const eCellLook&) const = default;
};

/// The modes of a grid and its window that colour its cells.
struct eGridModes {
    bool readOnly = false;
    bool windowActive = true;
    bool showsSelection = true;
    bool followsEngine = false;
    bool showsModifiedCells = true;
    bool showsLocks = false;
    /// While set, cells are coloured by their grade.
    std::function<eCellGrade(eCell)> grades;
};

/// The cells and the header cells, row after row from the X header upwards; each row ends with its Y header cell.
std::vector<eCellLook> cellLooks(const eTable3DCfg& view, const eTableEditor& editor, const eGridModes& modes);
