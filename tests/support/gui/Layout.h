#pragma once

#include <wx/window.h>

#include <string>

/// The faults a user would see in a laid-out window, one a line: a label cut short, a control outside its parent, two
/// labelled controls on top of each other, and OK and Cancel in the wrong order for this platform. Empty when none.
std::string layoutFaults(wxWindow& window);
