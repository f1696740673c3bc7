#pragma once

#include <wx/string.h>

class eParamBlock;

/// Decides how a table's axes are formed. The configuration tree names it as the "wndClass" of the table's block.
enum class eTableClass {
    None,
    // Two axes
    WithLoad,
    WithLoad8,
    InjAngle,
    WithLoad8B,
    WithLoadWarmup,
    Boost,
    WithLoadAfr,
    EtcOpening,
    Pwm1,
    Pwm2,
    CustomAirflowCorr,
    Ignition,
    EngineTorque,
    DsgReduction,
    CustomFuelCorr,
    CustomIgnCorr,
    LaunchWithLoad,
    AccEnrich,
    DiffCtrl,
    Vvt,
    BoostTarget,
    UpshiftPreload,
    AccEnrichCorrection,
    AntiLag,
    WithLoadFuelTrim,
    EngineNoise,
    UpshiftTorqueReduction,
    // One axis
    RotarySwitch,
    CustomFreq,
    Nitrous,
    BoostDcCorrection,
};

/// `None` for a name that is no table class.
eTableClass tableClassNamed(const wxString& wndClass);
/// `None` too for a class that is meant for the other number of axes.
eTableClass tableClassOf(const eParamBlock& block, bool hasOneRow);
/// Tells the user when the block names a class that such a table cannot have.
void reportUnknownTableClass(const eParamBlock& block, bool hasOneRow);

/// "Load on Y axis" exchanges the displayed axes of these classes.
bool followsLoadOnYAxis(eTableClass tableClass);
