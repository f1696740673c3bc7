/*
 * Lets the user pick a trigger preset and tick which groups of its settings to apply. The rows are
 * bound to the addresses of the selection and the group flags, which the loading and applying code
 * then reads. A change of preset loads its file to adapt the CAM#2 and VVTi rows, and OK loads the
 * file again and applies it to the parameter block.
 */
#include "UI/Wizards/TriggerWizard.h"

#include "Application/Calibration/SensorPresets.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Platform/Paths.h"

#include <wx/xml/xml.h>

namespace {

using enum eTriggerGroup;

constexpr std::pair<eTriggerGroup, const char*> kGroupRows[] = {
    {Primary, "Apply to primary trigger"},
    {Secondary, "Apply to secondary trigger"},
    {Cam2, "Apply to CAM#2 trigger"},
    {FiringOrder, "Apply to firing order"},
    {IgnitionOutputs, "Apply to ignition outputs"},
    {InjectorPhase, "Apply to injector phase"},
    {CoilDwell, "Apply to coil dwell time"},
    {VvtiOffsets, "Apply to VVTi CAMs offsets"},
};

} // namespace

eTriggerWizard::eTriggerWizard(const eParamBlock& block)
    : ePresetWizard(block),
      m_presets(listTriggerPresets(dataPath("XML/TRIGGERS"))),
      m_selection(rememberedPreset(g_memoryMap, block, m_presets.size()))
{
    addItem({"Predefined triggers", choicesOf(m_presets), &m_selection});
    for (const auto& [group, label] : kGroupRows)
        addItem({label, &m_groups[group]});
    readSettingsFile();
}

eStatus eTriggerWizard::loadSelection(wxXmlDocument& document) const
{
    // An empty preset list must not be indexed, so the loader then gets an empty path and its
    // status tells the caller.
    return loadTriggerPreset(m_presets.empty() ? wxString() : m_presets[m_selection].path, document);
}

void eTriggerWizard::readSettingsFile()
{
    wxXmlDocument document;
    std::ignore = loadSelection(document); // OK tells the user
    const eTriggerSettings settings(document);
    // The tick follows the preset: a user's own choice for CAM#2 is overwritten whenever another
    // preset is selected.
    m_groups[Cam2] = settings.hasCam2;
    refreshItem(itemOf(&m_groups[Cam2]));
    enableProperty(itemOf(&m_groups[Cam2]), settings.hasCam2);
    enableProperty(itemOf(&m_groups[VvtiOffsets]), settings.hasVvti);
}

void eTriggerWizard::OnPropertyChanged(const ePropertyItem& item)
{
    // Rows are told apart by the address they are bound to; ticking a group needs no reload.
    if (item.variable() == &m_selection)
        readSettingsFile();
}

void eTriggerWizard::OnOK()
{
    wxXmlDocument document;
    // A failed load returns before anything is applied and without calling finish().
    if (const eStatus status = loadSelection(document); !status) {
        userPrompts().showMessage(
            {.text = status.reason(), .caption = getText(eText::Warning), .icon = eMessageIcon::Warning});
        return;
    }
    const wxString summary = applyTriggerPreset(g_memoryMap, m_block, document, m_selection, m_groups);
    userPrompts().showMessage({.text = summary, .caption = getText(eText::Summary), .icon = eMessageIcon::Question});
    finish({});
}
