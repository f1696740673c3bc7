#include "UI/Parameters/VehicleVin.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "UI/Widgets/Theme.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

eVehicleVin::eVehicleVin(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Vehicle VIN"),
      m_vin(new wxTextCtrl(this, wxID_ANY, g_communication.getVin(), wxDefaultPosition, scaled(wxSize(365, -1))))
{
    m_vin->SetHint("17 characters");
    m_vin->SetFocus();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, getText(eText::Cancel)), wxSizerFlags().Border(wxRIGHT, scaled(8)));
    auto* approve = new wxButton(this, wxID_OK, "Approve");
    approve->SetDefault();
    approve->Bind(wxEVT_BUTTON, &eVehicleVin::OnApprove, this);
    buttons->Add(approve);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_vin, wxSizerFlags().Expand().Border(wxALL, scaled(15)));
    column->Add(new wxStaticLine(this), wxSizerFlags().Expand());
    column->Add(buttons, wxSizerFlags().Right().Border(wxALL, scaled(15)));
    SetSizer(column);
    fitToWorkArea(*this);
}

void eVehicleVin::OnApprove(wxCommandEvent& event)
{
    if (g_communication.writeVINToECU(m_vin->GetValue().Upper()))
        event.Skip();
    else
        showError(getText(eText::VinNotWritten));
}
