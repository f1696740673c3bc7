/*
 * Works on the globals of the loaded project: builds table views from the configuration tree and
 * the memory map, and logs single frames with a chosen pressure and engine speed. The printers
 * make failed assertions on cells and ranges readable.
 */
#pragma once

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Tables/Table3DCfg.h"
#include "Application/Tables/TableAxes.h"

#include <ostream>
#include <stdexcept>

// Column first: column 3 in row 5 prints as "3,5".
inline void PrintTo(const eCell& cell, std::ostream* out)
{
    *out << cell.column << ',' << cell.row;
}

inline void PrintTo(const eCellRange& range, std::ostream* out)
{
    *out << range.minColumn << ',' << range.minRow << " to " << range.maxColumn << ',' << range.maxRow;
}

/// A view of a table of the open project, set up as its window would.
inline eTable3DCfg viewOfTable(std::string_view name)
{
    eMemoryMapTblEntry* table = g_memoryMap.findTable(name);
    // The first block that names the table supplies the axes and the window class. A table that is
    // missing from the map, or that no block shows, ends in the exception below.
    for (const eParamBlock* block : g_configTree.collectParamBlocks()) {
        if (table && block->variable == table->name) {
            const eTableAxes axes = tableAxes(g_memoryMap, *block);
            eTable3DCfg view;
            view.tableClass = block->wndClass;
            view.setTable(*table, axes.xBins, axes.yBins);
            return view;
        }
    }
    throw std::runtime_error("no such table in the tree: " + std::string(name));
}

// Both channels must be in `g_logMap`. The frame goes behind those already in the log.
inline void logOperatingPoint(float pressure, float rpm)
{
    eLogFrame frame{};
    g_logMap.findEntry(channels::MAP)->setFloatValue(frame, pressure);
    g_logMap.findEntry(channels::RPM)->setFloatValue(frame, rpm);
    g_frameStore.append(frame);
}
