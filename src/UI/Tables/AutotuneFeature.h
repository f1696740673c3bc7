#pragma once

void installAutotuneFeature();

/// Asks for the settings and, on OK, tunes from the log. True when there are new results.
bool runAutotuneDialog();
