#pragma once

#include "Application/Parameters/MemoryMap.h"

#include <map>
#include <set>

class eParamBlock;
class wxXmlDocument;

/// A part of a project, by name.
struct eDataSelection {
    std::set<wxString> variables;
    std::set<wxString> tables;
    std::set<int> functions;

    bool empty() const { return variables.empty() && tables.empty() && functions.empty(); }
    bool operator==(const eDataSelection&) const = default;
};

/// What the window of a parameter block or table edits.
eDataSelection selectionOf(const eParamBlock& block);

/// ".qyxg3part", or ".qyx3part" on the older model.
wxString partialProjectExtension();

/// The chosen items and the axes of the chosen tables; never the password.
wxXmlDocument buildPartialProjectXML(const eMemoryMap& map, const eDataSelection& selection);
/// A failure leaves the old file.
eStatus savePartialProject(const eMemoryMap& map, const wxString& path, const eDataSelection& selection);

/// Copies one value between models of the same definition.
void copyVariable(const eMemoryMapEntry& from, eMemoryMapEntry& to);

/// A partial or whole project, converted to a target's firmware version, from which items can be taken.
class eImportSource {
public:
    /// Shows the warnings of the conversion; a failure is the caller's to show.
    eStatus load(const wxXmlDocument& document, const eMemoryMap& target);

    const eMemoryMap& model() const { return m_model; }
    /// What the file holds. All else in `model()` is a default, and is never imported.
    const eDataSelection& contents() const { return m_contents; }

    /// Copies the items and their axes as one undo step. A failure changes nothing.
    eStatus importInto(eMemoryMap& target, const eDataSelection& selection);

private:
    void listContents(const wxXmlNode& root);
    /// Returns what the user must be told.
    wxString leaveOut(const std::vector<wxString>& unusedTables);
    eStatus importFunctions(eMemoryMap& target, const std::set<int>& functions);

    eMemoryMap m_model{eModelRole::Comparison};
    eDataSelection m_contents;
    std::multimap<wxString, wxString> m_usedAxes;
};
