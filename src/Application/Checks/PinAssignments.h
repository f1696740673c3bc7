#pragma once

#include <wx/string.h>

#include <vector>

class eConfigTreeStructure;
class eMemoryMap;

/// One thing that a pin is used for.
struct ePinUse {
    /// A path in the project tree, or "Fn 3".
    wxString text;
    /// The position of the variable that chose the pin; -1 for a user function or a setting that takes pins over.
    int variableIndex = -1;
};

struct ePinAssignment {
    /// Several uses, unless all are coils, which may share an output.
    bool isConflict() const;

    /// The channel's own name, such as "Aux 1".
    wxString name;
    wxString userName;
    std::vector<ePinUse> uses;
};

/// All 22 outputs, with what the project has assigned to each.
std::vector<ePinAssignment> findOutputAssignments(eMemoryMap& map, const eConfigTreeStructure& tree);

/// All 77 inputs; the last twelve are the user functions, which other settings can read as switches.
std::vector<ePinAssignment> findInputAssignments(eMemoryMap& map, const eConfigTreeStructure& tree);

/// The input that is reserved for the throttle, and so is not among the 77.
ePinAssignment findThrottleInputAssignment(const eMemoryMap& map, const eConfigTreeStructure& tree);
