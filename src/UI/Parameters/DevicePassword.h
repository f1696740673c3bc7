#pragma once

#include "Core/Link/ConnectionHost.h"

#include <wx/dialog.h>

/// Tells what is known of a locked ECU, and asks what to do about the lock.
class eDevicePassword : public wxDialog {
public:
    eDevicePassword(wxWindow* parent, const eLockedDevice& device);

    /// `None` when the dialog was closed without a button.
    eLockedChoice choice() const { return m_choice; }

private:
    void choose(eLockedChoice choice);

    eLockedChoice m_choice = eLockedChoice::None;
};
