#pragma once

/// The assignment lists and the wiring report, and the dialogs for channel names, the VIN and the project comment.
void installPinsFeature();
