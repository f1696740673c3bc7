#pragma once

/// Sends both images of the open project and a full init mask to a connected ECU, then has every window refreshed.
/// `clearUndo` empties the undo history once the ECU has it all. True also without an ECU; telling the user of a
/// failure (`eText::ProjectUploadFailed`) is the caller's job.
bool writeProjectToEcu(bool showProgress, bool clearUndo);
