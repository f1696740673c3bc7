#pragma once

#include "Application/Settings/CommandLine.h"

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;

/// Asks which device model this run of the program is for.
class StartupDialog : public wxDialog {
public:
    StartupDialog();

    /// Shows the dialog; no value when it is cancelled. Stores the model when the user wants it remembered.
    std::optional<eDeviceModel> choose();

private:
    wxSizer* createHeading();
    wxButton* createModelButton(eDeviceModel model, const char* icon);

    wxCheckBox* m_remember;
    std::optional<eDeviceModel> m_model;
};
