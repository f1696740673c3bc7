#pragma once

#include "Application/Projects/V2Import/ImportLog.h"

#include <set>
#include <string>
#include <string_view>

class eMemoryMap;
class eMemoryMapEntry;
class eMemoryMapTblEntry;

/// The operations of which the sections of a V2 import are made. Each reads the V2 model and writes the V3 model; one
/// that meets a name which its model lacks does nothing.
class eProjectImporterBase : public eImportLog {
public:
    using eName = std::string_view;
    using eNames = std::initializer_list<eName>;

    struct eCurve {
        eName bins;
        eName values;
    };

    struct eSurface {
        eName table;
        eName xBins;
        eName yBins;
    };

    eProjectImporterBase(const eMemoryMap& source, eMemoryMap& target) : m_source(source), m_target(target) {}

    /// The raw value of a V2 variable.
    int v2(eName name);
    const eMemoryMapTblEntry* v2Table(eName name);
    eMemoryMapTblEntry* v3Table(eName name);

    void copyVariable(eName v3Name, eName v2Name) { copyScaledVariable(v3Name, v2Name, 0, 1); }
    void copySameVariables(eNames names);
    /// raw x factor + offset, truncated.
    void copyScaledVariable(eName v3Name, eName v2Name, int offset, float factor);
    void setTargetVariable(eName name, int value);

    /// Gives as many cells of the first row as `widthTable` has a raw value.
    void fillTableRow(eName table, eName widthTable, int value);
    /// Rescales the raw cells of a V3 curve.
    void transformTable(eName table, float offset, float factor, float minimum, float maximum);
    /// Copies a sensor's straight line from its first point and the point `v2LastPoint`.
    void importTwoPointTable(const eCurve& curve, float factor, int v2LastPoint = 1);
    /// Repeats a V2 curve in every row of a V3 table.
    void spreadRow(const wxString& label, const eCurve& from, eName v3Name, eName v3RowBins);

    /// Copies engineering values, or raw ones in `cellMode`. Of a table of another size only row 0 is carried over.
    void importSameSizeTable(eName v3Name, eName v2Name, int offset = 0, bool cellMode = false);
    void importSameTables(eNames names, int offset = 0);

    /// Copies the curve, or reduces it to the V3 table's number of points if that differs or `resample` is set.
    void importCurve(const eCurve& from, const eCurve& to, const wxString& label, int offset = 0,
                     bool resample = false);
    /// Reads a V2 curve at the V3 bins as they are: for a curve whose bins another one has moved since it was imported.
    void fitCurveToBins(const eCurve& from, const eCurve& to, int offset = 0);
    /// Spreads the V3 axes over the V2 ones and interpolates the raw cells: raw x factor + offset.
    void importMap(const wxString& label, const eSurface& from, const eSurface& to, int offset = 0, float factor = 1);

    /// What was asked for in vain, such as "V2 table idleRPM". It stays empty while the definitions fit the import.
    std::set<std::string> unknownNames;

private:
    const eMemoryMapEntry* v2Variable(eName name);
    template <class Entry>
    Entry* noted(Entry* entry, const char* kind, eName name);
    void logImported(const wxString& label);

    const eMemoryMap& m_source;
    eMemoryMap& m_target;
};
