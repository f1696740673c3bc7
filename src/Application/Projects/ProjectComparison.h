#pragma once

#include "Application/Projects/ProjectLoader.h"
#include "Platform/Files.h"
#include "Platform/Status.h"

#include <wx/xml/xml.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

class eMemoryMap;

/// One row of the comparator.
struct eDifference {
    enum class Kind { Variable, CanStream, Function, Table };

    Kind kind = Kind::Variable;
    /// Of the variable or table.
    wxString name;
    /// The label; then unit, current and file value of a variable, or unit, type and change of a table.
    std::vector<wxString> cells;

    /// Taken over from the file in this window; it stays listed, marked, while the file is open.
    bool isTakenOver = false;
    /// The file's value is damaged or beyond the limits, and shown as the file writes it; or its CAN stream cannot be
    /// read.
    bool isUnusable = false;

    const wxString& label() const { return cells.front(); }
    bool canBeTakenOver() const { return (kind == Kind::Variable || kind == Kind::CanStream) && !isUnusable; }
    bool operator==(const eDifference&) const = default;
};

/// What differs between two models of one definition, as the comparator lists it: sorted by label, without what has
/// no place in the project tree.
/// `isTakenOver` (name, differs) keeps a row listed that no longer differs.
/// `unusable` are the variables of `other` whose values could not be read: they are listed as the file has them.
std::vector<eDifference> parameterDifferences(eMemoryMap& project, eMemoryMap& other,
                                              const std::function<bool(const wxString&, bool)>& isTakenOver = {},
                                              const std::vector<eUnusedValue>& unusable = {});
std::vector<eDifference> tableDifferences(eMemoryMap& project, eMemoryMap& other);

/// How many values of the project differ from what was read from its ECU, naming the first few by their labels in
/// the project tree; empty when nothing in the tree differs.
wxString describeDeviceDifferences(eMemoryMap& project, std::size_t named = 4);

/// Compares a project with a file, whatever becomes of the project and its definition.
class eProjectComparison {
public:
    /// `file` is the model that will hold the file's values.
    eProjectComparison(eMemoryMap& project, eMemoryMap& file) : m_project(project), m_file(file) {}

    /// A failure changes nothing. Shows what of the file cannot be used.
    eStatus open(const wxString& path);
    /// Empty until a file is open.
    const wxString& filePath() const { return m_path; }

    /// Sorted by label. What has no place in the project tree is left out.
    std::vector<eDifference> parameterDifferences();
    std::vector<eDifference> tableDifferences();

    /// Gives the project the file's value, as one undo step.
    void takeOver(const eDifference& difference);

private:
    bool followDefinition();
    /// Reads the file again once it has changed, as when the project is saved into it.
    void followFile();

    eMemoryMap& m_project;
    eMemoryMap& m_file;
    wxString m_path;
    /// The variables and the stream taken over from the open file.
    std::set<wxString> m_takenOver;
    /// Kept, to be converted anew for each definition.
    wxXmlDocument m_document;
    /// Of the file as it was read.
    std::optional<eFileStamp> m_stamp;
    std::vector<eUnusedValue> m_unusedValues;
    /// Of the file, which hold their defaults.
    std::vector<wxString> m_unusedTables;
};
