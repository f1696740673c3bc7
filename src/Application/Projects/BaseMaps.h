#pragma once

#include <wx/string.h>

#include <vector>

/// A starter project.
struct eBaseMap {
    wxString path;
    /// With its extension.
    wxString fileName;
    wxString description;
};

/// The project files of either device model in a folder, sorted by name; none when it cannot be read.
std::vector<eBaseMap> findBaseMaps(const wxString& folder);

/// The user's own, beside the device folders.
wxString userBaseMapsFolder();
/// Those that come with the program, for the device model in use.
wxString shippedBaseMapsFolder();

/// By file name, as a user expects it: case aside, and numbers by their value.
void sortBaseMaps(std::vector<eBaseMap>& maps);
