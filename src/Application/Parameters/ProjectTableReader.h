#pragma once

#include <wx/string.h>

#include <map>
#include <span>
#include <vector>

class eMemoryMap;
class eMemoryMapTblEntry;
class wxXmlNode;

/// Fits the tables of one project into a model whose definition gives them other dimensions.
///
/// Hand it every table element whose size differs from the model's, copy the others, then call `finish`.
class eProjectTableReader {
public:
    explicit eProjectTableReader(eMemoryMap& map) : m_map(map) {}

    /// An axis is applied at once; any other table waits until all axes are in place. False when the element cannot
    /// be used: the table then keeps its values.
    bool readProjectTable(const wxXmlNode& element);
    /// The same for raw cells, row after row, that are read already.
    bool readProjectTable(const wxString& name, int width, int height, std::vector<int> cells);

    /// Re-samples the waiting tables. Returns a warning for each table, of either pass, that kept its values.
    [[nodiscard]] std::vector<wxString> finish();
    /// The names of the tables that kept their values, once `finish` has run.
    const std::vector<wxString>& keptTables() const { return m_keptTables; }

private:
    /// A table as the project holds it.
    struct eProjectTable {
        eMemoryMapTblEntry* target = nullptr;
        int width = 0;
        int height = 0;
        std::vector<int> cells;

        int cell(int x, int y) const { return cells[x + y * width]; }
    };

    bool resample(const eProjectTable& source);
    int fillProjectBins(std::span<float> bins, const eMemoryMapTblEntry& axis, int count) const;
    bool convertIdleCurve(const eProjectTable& source);
    void thinOutLambdaTable(const eProjectTable& source);
    void thinOutAxis(std::string_view sourceName, std::string_view targetName, int count);
    void warnAbout(const wxString& tableName);

    eMemoryMap& m_map;
    std::vector<eProjectTable> m_deferredTables;
    /// The project's own values of the axes that were stretched.
    std::map<const eMemoryMapTblEntry*, std::vector<int>> m_projectAxes;
    std::vector<wxString> m_warnings;
    std::vector<wxString> m_keptTables;
};
