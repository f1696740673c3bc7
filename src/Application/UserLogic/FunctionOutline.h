#pragma once

#include "Application/UserLogic/UserFunctions.h"

#include <optional>

/// One line of a function as the user reads it.
struct eFunctionLine {
    wxString text;
    /// The operator that it describes.
    std::optional<int> operatorIndex = {};
    /// The OR group to which it offers to add one.
    std::optional<int> addsToGroup = {};
};

/// "RPM > 3000 RPM", with the channels of `g_logMap`.
wxString describeOperator(const eUserFunctionOperator& record);
std::vector<eFunctionLine> outlineFunction(const eUserFunctions& functions, int function);

/// Whether moving the operator to the next OR group would change the function.
bool canMoveOperatorDown(const eUserFunctions& functions, int function, int index);

/// Both in the order of their codes. Outputs bear the user's names.
std::vector<wxString> functionOutputLabels(const eMemoryMap& map);
std::vector<wxString> functionActionLabels();
