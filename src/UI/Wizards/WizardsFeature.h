#pragma once

/// The coil, injector, pressure sensor, temperature sensor and trigger wizards.
void installWizardsFeature();
