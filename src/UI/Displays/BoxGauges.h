#pragma once

#include "Application/Displays/GaugeView.h"

class wxDC;

/// The channel's name over its value, in the largest font that fits.
void drawValueGauge(wxDC& dc, eSize size, const eReadout& readout);

/// The channel's name over a band that carries the value, with a scale below.
void drawBarGauge(wxDC& dc, eSize size, const eGaugeView& view);
