#include "UI/Parameters/AssignmentLists.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Text.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/ReportList.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/translation.h>

namespace {

/// The pure colours would drown the text, above all in the dark theme.
wxColour tinted(const wxColour& colour, double strength)
{
    return blend(themeColour(eTone::Surface), colour, g_darkMode ? strength * 0.7 : strength);
}

wxColour backgroundOf(const ePinAssignment& pin, bool showsConflicts)
{
    if (pin.uses.empty())
        return tinted({255, 220, 0}, 0.22);
    return showsConflicts && pin.isConflict() ? tinted(*wxRED, 0.45) : tinted({0, 200, 70}, 0.24);
}

} // namespace

eAssignmentList::eAssignmentList(wxWindow* parent, const eWording& wording, const std::vector<ePinAssignment>& pins,
                                 bool showsConflicts)
    : wxDialog(parent, wxID_ANY, wording.title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMINIMIZE_BOX)
{
    std::vector<eReportList::eRow> rows;
    for (const ePinAssignment& pin : pins) {
        std::vector<wxString> uses;
        for (const ePinUse& use : pin.uses)
            uses.push_back(use.text);
        rows.push_back({{g_memoryMap.userNames.getLabelWithUserName(pin.name, eLabelStyle::UserNameLast),
                         uses.empty() ? wxString(wording.unassigned) : joinStrings(uses, ", ")},
                        backgroundOf(pin, showsConflicts)});
    }
    auto* list = new eReportList(this);
    list->show({{wording.pinHeading, 155}, {wording.usesHeading, 400}}, std::move(rows));

    auto* close = new wxButton(this, wxID_OK, wxGetTranslation("Close"));
    close->SetDefault();
    letEnterPressDefault(*this);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, wxSizerFlags(1).Expand());
    sizer->Add(close, wxSizerFlags().Right().Border(wxALL, scaled(8)));
    SetSizer(sizer);
    SetIcon(g_iconRegistry.getIcon("table"));
    SetSize(scaled(wxSize(600, 550)));
    CentreOnParent();

    // The toolkit closes a dialog on Escape only when it has a button for that.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            Close();
        else
            event.Skip();
    });
}

eOutputsList::eOutputsList(wxWindow* parent)
    : eAssignmentList(parent, {"Outputs assignment", "Output", "Function", "Unassigned output"},
                      findOutputAssignments(g_memoryMap, g_configTree), true)
{
}

eInputsList::eInputsList(wxWindow* parent)
    : eAssignmentList(parent, {"Inputs assignment", "Input", "Functions", "Unassigned input"},
                      findInputAssignments(g_memoryMap, g_configTree), false)
{
}
