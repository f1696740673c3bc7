#pragma once

/// Gauges, the value lists of the log groups, and the tune display.
void installDisplaysFeature();
