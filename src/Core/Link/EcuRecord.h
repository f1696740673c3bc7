#pragma once

#include "Application/Parameters/Images.h"
#include "Core/Link/CustomCommand.h"
#include "Core/Link/EcuVersionInfo.h"

/// What the link knows of the ECU that answered last. It outlasts a disconnection.
struct eEcuRecord {
    eEcuVersionInfo version;
    eEepromPage vin{};
    eEepromPage passwordComment{};
    /// The ECU is locked, and the user has chosen to log without its password.
    bool isLoggingWithoutPassword = false;
    /// Spares the user the question after a loose cable. It is kept in memory only, and never offered to another ECU.
    std::optional<ePasswordBlock> acceptedPassword;
    /// The project has been in step with this ECU before.
    bool wasInStep = false;
    /// The ECU has said that it restarted since it was last in step, so its working memory is its flash again.
    bool hasRestarted = false;
    /// Bytes that this ECU was sent by a change that was taken back while it was out of reach, with what they held
    /// before, laid out for `owedFirmwareVersion`. Connecting gives them back before anything is compared.
    eImagePatch owed;
    int owedFirmwareVersion = 0;
    /// The stop of each procedure that was started on this ECU and not seen to end. Connecting sends them before
    /// anything else.
    std::vector<eCustomCommand> stopsOwed;
    /// Init mask bits that this ECU is owed: held back for its pause after an upload, or lost with the link. Only the
    /// edits that the project still keeps are owed it: connecting drops it when either's data replace the other's.
    std::uint32_t heldInitMask = 0;

    bool isLoggingOnly() const { return version.isLoggingOnly || isLoggingWithoutPassword; }
};
