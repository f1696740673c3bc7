#pragma once

/// The options, the available strategies, and the ECU's logbook.
void installSettingsFeature();
