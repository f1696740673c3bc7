#pragma once

/// Registers the variables window, and the dialogs with which a locked ECU is met.
void installVariablesFeature();
