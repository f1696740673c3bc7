#pragma once

/// The editors of the user functions and of the user's CAN stream.
void installUserLogicFeature();
