#pragma once

#include <wx/gdicmn.h>

class eDynoCalc;
class eMemoryMap;
class wxDC;

/// What the project asks the chart to show.
struct eDynoChartOptions {
    enum class Mixture { None, Lambda, Afr };
    enum class Pressure { None, Boost, Manifold };

    int minRpm = 0;
    int maxRpm = 0;
    Mixture mixture = Mixture::None;
    Pressure pressure = Pressure::None;
    bool showsIat = false;

    static eDynoChartOptions of(const eMemoryMap& map);
};

void drawDynoChart(wxDC& dc, wxSize size, const eDynoCalc& curves, const eDynoChartOptions& options);
