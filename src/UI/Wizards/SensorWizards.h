/*
 * Declares the wizards that calibrate coils, injectors, pressure sensors and temperature sensors.
 * Their rows edit the members declared here in place, and OnOK applies the result to the block
 * copied by the base class.
 */
#pragma once

#include "Application/Calibration/SensorPresets.h"
#include "UI/Wizards/PresetWizard.h"

/// Copies one curve of the library into a table.
class eCurveWizard : public ePresetWizard {
protected:
    using eApply = eStatus (*)(eMemoryMap&, const eParamBlock&, const eInjectorsCal&, int presetIndex);

    eCurveWizard(const eParamBlock& block, const wxString& label, const std::vector<eInjectorsCal>& library,
                 eApply apply);

private:
    void OnOK() override;

    // Not a copy, unlike the block: the vector must outlive the wizard and keep its records while
    // it is open.
    const std::vector<eInjectorsCal>& m_library;
    eApply m_apply;
    // A position in m_library, written by the preset row.
    int m_presetIndex;
};

class eCoilsWizard : public eCurveWizard {
public:
    explicit eCoilsWizard(const eParamBlock& block);
};

class eInjectorsWizard : public eCurveWizard {
public:
    explicit eInjectorsWizard(const eParamBlock& block);
};

/// Calibrates a linear sensor from two points.
class ePressureWizard : public ePresetWizard {
public:
    explicit ePressureWizard(const eParamBlock& block);

private:
    void OnPropertyChanged(const ePropertyItem& item) override;
    void OnOK() override;

    // The rows point into this object, and OnPropertyChanged compares against those addresses.
    ePressureChoice m_choice;
};

/// Calibrates an NTC sensor from three points.
class eTemperatureWizard : public ePresetWizard {
public:
    explicit eTemperatureWizard(const eParamBlock& block);

private:
    void OnPropertyChanged(const ePropertyItem& item) override;
    void OnOK() override;
    // True for the temperature and resistance rows, false for the pullup and the choices.
    bool isPointRow(const ePropertyItem& item) const;

    // Holds the circuit besides the points; the ranges asked for in OnOK go into a copy.
    eTemperatureChoice m_choice;
};
