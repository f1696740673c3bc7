#pragma once

void installAutotuneFeature();

/// Asks for the settings and, on OK, tunes from the log. True when there are new results.
bool runAutotuneDialog();
/// Tunes from the log with the settings as they are, beside the window, with a progress window that can cancel it.
/// True when there are new results.
bool runAutotunePass();
