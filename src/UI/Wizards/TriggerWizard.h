#pragma once

#include "Application/Calibration/TriggerPresets.h"
#include "UI/Wizards/PresetWizard.h"

/// Sets triggers, firing order and outputs up from a preset file.
class eTriggerWizard : public ePresetWizard {
public:
    explicit eTriggerWizard(const eParamBlock& block);

private:
    void OnPropertyChanged(const ePropertyItem& item) override;
    void OnOK() override;
    eStatus loadSelection(wxXmlDocument& document) const;
    void readSettingsFile();

    std::vector<eTriggerPreset> m_presets;
    int m_selection;
    eTriggerGroups m_groups;
};
