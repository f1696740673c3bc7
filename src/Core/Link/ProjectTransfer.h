#pragma once

#include "Platform/Status.h"

class eEcuSession;
class eMemoryMap;
class eUserNames;
struct eEcuRecord;

// What moves a whole project between a model and an ECU.

enum class eReadOutcome { Read, Failed, WrongSize };

/// Fills the model's device copy.
eReadOutcome readDeviceImages(eEcuSession& session, eMemoryMap& map);

/// Project files carry no password, so a project without one takes the device's instead of removing it.
void inheritDevicePassword(eMemoryMap& map);
/// Leaves out the stored checksums, which say when they were last worked out and nothing about the tune.
bool matchesDevice(const eMemoryMap& map);

enum class eNamesToKeep {
    None,
    /// Those that are still to be written.
    Pending,
    /// The same, but a blank page is not allowed to wipe names that the project has never seen.
    PendingAndNotBlank,
    All,
};

/// Takes the ECU's channel names where the project's are not kept. Afterwards the pages that differ are dirty.
void mergeUserNames(eUserNames& project, const eUserNames& ecu, eNamesToKeep keep);

bool writeImages(eEcuSession& session, const eMemoryMap& map);
eStatus makePermanent(eEcuSession& session, eMemoryMap& map);
eStatus restoreDefaults(eEcuSession& session, eMemoryMap& map, eEcuRecord& ecu);

/// Tells the windows that all of the open project has been replaced.
void announceNewProjectData();
