/*
 * Walks a window's children and collects the layout faults a user would notice. The window is
 * settled first, so that pending sizing is done before anything is measured. A control that must
 * show its whole text is checked against its parent, its best size and its siblings; other
 * children are searched in turn as containers. All levels write to one stream.
 */
#include "support/gui/Layout.h"

#include "support/gui/Waiting.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include <sstream>
#include <vector>

namespace {

/// A label that GTK draws in full needs at least its best size; one that ellipsizes or wraps does not.
bool showsItsWholeText(const wxWindow& control)
{
    if (dynamic_cast<const wxStaticText*>(&control))
        return !control.HasFlag(wxST_ELLIPSIZE_START | wxST_ELLIPSIZE_MIDDLE | wxST_ELLIPSIZE_END);
    return dynamic_cast<const wxButton*>(&control) || dynamic_cast<const wxCheckBox*>(&control) ||
           dynamic_cast<const wxRadioButton*>(&control);
}

wxString describe(const wxWindow& control)
{
    return wxString::Format("\"%s\" (%s)", control.GetLabel(), control.GetClassInfo()->GetClassName());
}

void findLayoutFaults(wxWindow& parent, std::ostringstream& faults)
{
    // Child positions count from the client area's corner. A page scrolled down by 40 pixels
    // therefore starts at -40, not at 0.
    wxRect inside(parent.GetClientSize());
    // A scrolled page may run on below its window: the rest is a scroll away.
    if (const auto* scrolled = dynamic_cast<const wxScrollHelperBase*>(&parent))
        inside = wxRect(scrolled->CalcScrolledPosition(wxPoint()), parent.GetVirtualSize());
    inside.Inflate(1);
    std::vector<wxWindow*> labelled;
    for (wxWindow* child : parent.GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        if (!showsItsWholeText(*child)) {
            findLayoutFaults(*child, faults);
            continue;
        }
        const wxRect area = child->GetRect();
        if (!inside.Contains(area))
            faults << describe(*child) << " lies outside its parent\n";
        const wxSize best = child->GetBestSize();
        // One pixel is let pass here too: with a best width of 80, a control 79 wide is accepted
        // and one 78 wide is reported.
        if (area.width + 1 < best.x || area.height + 1 < best.y)
            faults << describe(*child) << " is cut short\n";
        // Comparing only with the siblings already seen reports each overlapping pair once.
        for (const wxWindow* other : labelled) {
            if (other->GetRect().Intersects(area))
                faults << describe(*child) << " overlaps " << describe(*other) << '\n';
        }
        labelled.push_back(child);
    }
    const wxWindow* ok = parent.FindWindow(wxID_OK);
    const wxWindow* cancel = parent.FindWindow(wxID_CANCEL);
    // FindWindow() also searches deeper levels. The parent check leaves a pair of buttons to the
    // level that holds both directly, so it is not reported again further up.
    if (ok && cancel && ok->GetParent() == &parent && cancel->GetParent() == &parent && ok->IsShown() &&
        cancel->IsShown() && cancel->GetPosition().x > ok->GetPosition().x)
        faults << describe(*cancel) << " is right of " << describe(*ok) << '\n';
}

} // namespace

std::string layoutFaults(wxWindow& window)
{
    settle();
    std::ostringstream faults;
    findLayoutFaults(window, faults);
    return faults.str();
}
