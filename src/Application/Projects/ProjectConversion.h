#pragma once

#include <wx/string.h>

#include <vector>

class eMemoryMap;

/// What becomes of a project's values when it is loaded into the definition of another firmware version.
class eProjectConversion {
public:
    /// Both are versions x 1000.
    eProjectConversion(int projectVersion, int currentVersion);

    /// Take raw values as the file holds them: limited to the new range first, they would be bent.
    int convertVariable(const wxString& name, int value) const;
    void convertCells(const wxString& name, std::vector<int>& cells) const;

    /// Gives the items that are newer than the project their values, from those that the model has loaded.
    void fillNewItems(eMemoryMap& map) const;

    /// The item has another meaning in the older firmware in use, and no rule takes it back there.
    bool lacksWayDown(const wxString& name) const;

private:
    bool crossesUp(int boundary) const { return m_projectVersion < boundary && m_currentVersion >= boundary; }
    bool crossesDown(int boundary) const { return m_projectVersion >= boundary && m_currentVersion < boundary; }

    int m_projectVersion;
    int m_currentVersion;
};
