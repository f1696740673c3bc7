#pragma once

#include "Core/Link/EcuVersionInfo.h"

#include <wx/string.h>

#include <optional>

enum class eDataChoice {
    /// Leave the project and the ECU as they are, and stay disconnected until the ECU is plugged in anew.
    Neither,
    Project,
    Ecu
};

/// What the user may know about an ECU without its password.
struct eLockedDevice {
    int firmwareVersion = 0;
    char boardRevision = 'C';
    wxString passwordComment;
    /// Nothing when the firmware cannot tell.
    std::optional<eImageChecksums> checksums;
};

/// `None` leaves the ECU alone until it is plugged in anew.
enum class eLockedChoice { None, Quit, EnterPassword, RestoreDefaults, Logging };

/// What connecting needs of the application. Every call comes from `eCommunication::poll` and may open a dialog.
class eConnectionHost {
public:
    virtual ~eConnectionHost() = default;

    /// True while a dialog is open that other definitions would pull the ground from under; connecting then waits.
    virtual bool isBusy() const = 0;
    /// Loads that firmware's definitions and carries the open project over to them. A failure changes nothing.
    virtual bool convertProject(int firmwareVersion) = 0;
    /// The ECU's data and the project differ. With different versions, keeping the project means converting it.
    virtual eDataChoice chooseData(int projectVersion, int ecuVersion) = 0;

    /// `RestoreDefaults` must have been confirmed by the user.
    virtual eLockedChoice chooseForLockedDevice(const eLockedDevice& device) = 0;
    virtual std::optional<wxString> askPassword() = 0;
    /// The ECU is of the other model, and the user has agreed to a restart.
    virtual void restartForOtherModel() = 0;

    /// The ECU is now the register's current device: the title and the desktops follow it.
    virtual void deviceIdentified() = 0;
    /// `eCommunication::status` has changed, which includes every connection and disconnection.
    virtual void linkStatusChanged() = 0;
};
