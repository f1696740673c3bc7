#pragma once

#include "Application/Checks/PinAssignments.h"

#include <wx/dialog.h>

/// Shows, pin by pin, what the open project assigns.
class eAssignmentList : public wxDialog {
protected:
    struct eWording {
        const char* title;
        const char* pinHeading;
        const char* usesHeading;
        const char* unassigned;
    };

    eAssignmentList(wxWindow* parent, const eWording& wording, const std::vector<ePinAssignment>& pins,
                    bool showsConflicts);
};

class eOutputsList : public eAssignmentList {
public:
    explicit eOutputsList(wxWindow* parent);
};

/// Any number of settings may read one input, so it shows no conflicts.
class eInputsList : public eAssignmentList {
public:
    explicit eInputsList(wxWindow* parent);
};
