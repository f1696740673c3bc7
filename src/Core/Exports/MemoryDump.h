#pragma once

#include <wx/string.h>

#include <vector>

class eLogMap;
class eMemoryMap;

enum class eDumpView { Variables, Tables, Structures, LogStructures };

/// One list of the memory map view, as texts.
struct eMemoryDump {
    struct eColumn {
        const char* heading;
        /// The least width in pixels; 0 hides the column.
        int width;
    };

    struct eRow {
        /// Those missing at the end are empty.
        std::vector<wxString> cells;
        /// The name of a structure, above its members.
        bool isHeader = false;
    };

    std::vector<eColumn> columns;
    std::vector<eRow> rows;
};

eMemoryDump dumpMemoryMap(eDumpView view, const eMemoryMap& map, const eLogMap& logMap);
