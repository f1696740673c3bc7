#pragma once

#include "Platform/Status.h"

class eMemoryMap;
class wxXmlDocument;

#include <wx/string.h>

#include <set>
#include <vector>

/// A variable of the file whose value could not be used.
struct eUnusedValue {
    wxString name;
    /// As the file writes it.
    wxString text;
    bool operator==(const eUnusedValue&) const = default;
};

struct eProjectLoad {
    eStatus status;
    /// What the user must know before the project goes to an ECU; empty when everything was loaded.
    wxString warning;
    /// Tables whose elements could not be used, and which hold their defaults.
    std::vector<wxString> unusedTables;
    /// Variables whose values are no number, or lie beyond their limits, and which hold their defaults.
    std::vector<eUnusedValue> unusedVariables;
    /// User functions whose elements could not be used, and which are left empty.
    std::set<int> unusedFunctions;
    /// Of `unusedVariables`, those to name as damaged. One that is not converted for this firmware is named as such:
    /// that its number lies beyond the limits here is no damage of the file.
    std::vector<eUnusedValue> damagedVariables;
};

/// What becomes of a table or variable whose element cannot be used.
enum class eUnusedTables {
    /// It takes its default, as in a whole project.
    TakeDefaults,
    /// The caller leaves it out and says so, as an import does: the warning does not name it.
    AreLeftOut,
    /// Tables take their defaults, and variables are left out for the caller, as the comparator does.
    ValuesAreLeftOut,
};

/// The firmware version x 1000 that the document was written for; 0 when that is no number.
int projectVersionOf(const wxXmlDocument& document);
bool isPreviousGeneration(const wxXmlDocument& document);
/// The menu path of the command that brings a previous-generation project over, such as "File > Import ... project".
wxString previousGenerationImportCommand();

/// Refuses a document that is no project, or one of the previous generation.
eStatus checkProjectDocument(const wxXmlDocument& document);

/// Replaces the model's values by the document's, converted to the model's firmware version; what the document lacks
/// takes its default, and the password stays. A refused document changes nothing. Tells neither user nor windows.
eProjectLoad applyProjectXML(eMemoryMap& map, const wxXmlDocument& document,
                             eUnusedTables unused = eUnusedTables::TakeDefaults);

/// The same, but shows the warning and, for the live model, has the windows refreshed. A `title` that is not empty
/// becomes the project's name. The undo history and the ECU are left to the caller, and so is showing a refusal.
eStatus loadProjectXML(eMemoryMap& map, const wxXmlDocument& document, const wxString& title = {});

/// Names the project after `title` and the version of the document loaded last.
void setProjectTitle(eMemoryMap& map, const wxString& title);

/// One line for each value: where the tree has it, what the file holds, and what `holding` took in its place.
wxString describeUnusedValues(const std::vector<eUnusedValue>& values, const eMemoryMap* holding = nullptr);

/// Where the tree has each table, an axis by the window of a table of `holding` over it.
wxString describeDamagedTables(const std::vector<wxString>& names, const eMemoryMap* holding = nullptr);
