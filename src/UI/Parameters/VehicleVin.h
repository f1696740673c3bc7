#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

/// Shows the vehicle identification number that the connected ECU keeps, and writes a new one to it.
class eVehicleVin : public wxDialog {
public:
    explicit eVehicleVin(wxWindow* parent);

private:
    void OnApprove(wxCommandEvent& event);

    wxTextCtrl* m_vin;
};
