#pragma once

/// The throttle's calibration, the output test and the differential's oil bleed.
void installHardwareToolsFeature();
