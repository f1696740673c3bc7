#pragma once

/// The scatter plots and the dyno.
void installPlotsFeature();
