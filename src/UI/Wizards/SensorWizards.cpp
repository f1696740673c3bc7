/*
 * Wizards that fill calibration tables from library curves or from measured sensor points. Each
 * constructor loads the remembered choice into members and adds rows that hold pointers to them,
 * so edits land there directly. In the two sensor wizards OnPropertyChanged keeps the preset and
 * its points in step. OnOK hands the choice to an apply function together with g_memoryMap, and
 * finish closes the wizard or shows the failure.
 */
#include "UI/Wizards/SensorWizards.h"

#include "Application/Calibration/SteinhartHart.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"

namespace {

constexpr const char* kSensorsLabel = "Predefined sensors";
constexpr eColour kPresetColour{255, 255, 255};
constexpr eColour kTargetColour{162, 240, 240};
constexpr eColour kPullupColour{226, 176, 240};
// Indexed by point, so the rows of one point share a colour. The ranges window uses the first for
// voltages and the second for temperatures.
constexpr eColour kPointColours[] = {{226, 247, 254}, {233, 255, 164}, {255, 213, 213}};

void addTargetRow(ePropertyWindow& window, std::span<const eCalibrationTarget> targets, int& tableChoice)
{
    ePropertyChoices choices;
    // The value of a choice is its position: picking the third target stores 2 in tableChoice.
    for (const eCalibrationTarget& target : targets)
        choices.push_back({target.label, static_cast<int>(choices.size())});
    window.addItem({"Sensor cal. table", choices, &tableChoice}, kTargetColour);
}

// The rows write straight into the circuit, so the caller passes a copy and uses it only if the
// result is true.
bool askRanges(wxWindow* parent, eNtcCircuit& circuit)
{
    ePropertyWindow window(parent, "Ranges");
    window.addItem({"Sensor voltage min", &circuit.voltageMin, 0.099, 4.9, 0.01}, kPointColours[0]);
    window.addItem({"Sensor voltage max", &circuit.voltageMax, 0.099, 4.9, 0.01}, kPointColours[0]);
    window.addItem({L"Temperature min [\u00B0C]", &circuit.temperatureMin, -50, 300, 1}, kPointColours[1]);
    window.addItem({L"Temperature max [\u00B0C]", &circuit.temperatureMax, -50, 300, 1}, kPointColours[1]);
    return window.fitToContent(450);
}

} // namespace

// The library is kept by reference and must outlive the wizard. The preset index is set before the
// row that points to it is added.
eCurveWizard::eCurveWizard(const eParamBlock& block, const wxString& label, const std::vector<eInjectorsCal>& library,
                           eApply apply)
    : ePresetWizard(block),
      m_library(library),
      m_apply(apply),
      m_presetIndex(rememberedPreset(g_memoryMap, block, library.size()))
{
    addItem({label, choicesOf(library), &m_presetIndex}, kPresetColour);
}

void eCurveWizard::OnOK()
{
    // The check comes first because an empty library has no element to index.
    finish(m_library.empty() ? eStatus::failure(getText(eText::LibraryEmpty))
                             : m_apply(g_memoryMap, m_block, m_library[m_presetIndex], m_presetIndex));
}

// Coils use the same record type as injectors; only the label, the library and the apply function
// differ.
eCoilsWizard::eCoilsWizard(const eParamBlock& block)
    : eCurveWizard(block, "Predefined coils", g_calibrationManager.coils, applyCoil)
{
}

eInjectorsWizard::eInjectorsWizard(const eParamBlock& block)
    : eCurveWizard(block, "Predefined injectors", g_calibrationManager.injectors, applyInjector)
{
}

ePressureWizard::ePressureWizard(const eParamBlock& block)
    : ePresetWizard(block), m_choice(rememberedPressureChoice(g_memoryMap, block, g_calibrationManager.pressureSensors))
{
    ePropertyChoices sensors = choicesOf(g_calibrationManager.pressureSensors);
    // The handler tells library sensors from this entry by comparing with the library's size, so
    // kUserDefined must not be smaller than that size.
    sensors.push_back({"User defined", ePressureChoice::kUserDefined});
    addItem({kSensorsLabel, sensors, &m_choice.presetIndex}, kPresetColour);
    // For other blocks there is no such row, and tableChoice keeps its remembered value.
    if (isGenericBlock(block))
        addTargetRow(*this, pressureTargets(), m_choice.tableChoice);
    for (int k = 0; k < 2; ++k) {
        addItem({wxString::Format("Voltage %1d [V]", k), &m_choice.points.voltage[k], 0, 5, 0.01}, kPointColours[k]);
        addItem({wxString::Format("Pressure %1d [bar]", k), &m_choice.points.pressure[k], 0, 100, 0.1},
                kPointColours[k]);
    }
}

void ePressureWizard::OnPropertyChanged(const ePropertyItem& item)
{
    const std::vector<ePressureSensorCal>& library = g_calibrationManager.pressureSensors;
    // The rows that are not choices are the voltages and pressures. Editing one means the points
    // no longer come from the preset, so the preset row changes to user defined.
    if (item.kind != ePropertyKind::Choice) {
        m_choice.presetIndex = ePressureChoice::kUserDefined;
        refreshItem(itemOf(&m_choice.presetIndex));
    } else if (item.variable() == &m_choice.presetIndex && m_choice.presetIndex < std::ssize(library)) {
        // All the point rows change with the preset, hence the full refresh. Choosing "User
        // defined" skips this and keeps the current points as a start for editing.
        m_choice.points = library[m_choice.presetIndex].points;
        refreshItems();
    }
}

void ePressureWizard::OnOK()
{
    finish(applyPressureSensor(g_memoryMap, m_block, m_choice));
}

eTemperatureWizard::eTemperatureWizard(const eParamBlock& block)
    : ePresetWizard(block),
      m_choice(rememberedTemperatureChoice(g_memoryMap, block, g_calibrationManager.temperatureSensors))
{
    ePropertyChoices sensors = choicesOf(g_calibrationManager.temperatureSensors);
    sensors.push_back({"User defined", eTemperatureChoice::kUserDefined});
    addItem({kSensorsLabel, sensors, &m_choice.presetIndex}, kPresetColour);
    if (isGenericBlock(block))
        addTargetRow(*this, temperatureTargets(), m_choice.tableChoice);
    // The pullup belongs to the circuit, not to the sensor, so a preset does not overwrite it.
    addItem({"Rx value (pullup) [Ohm]", &m_choice.circuit.pullup, 100, 20000}, kPullupColour);
    for (int k = 0; k < 3; ++k) {
        addItem({wxString::Format(L"Temperature point %1d [\u00B0C]", k), &m_choice.points.temperature[k], -40, 120},
                kPointColours[k]);
        addItem({wxString::Format("Sensor R %1d [Ohm]", k), &m_choice.points.resistance[k], 50, 131070, 2},
                kPointColours[k]);
    }
}

void eTemperatureWizard::OnPropertyChanged(const ePropertyItem& item)
{
    const std::vector<eTempSensorCal>& library = g_calibrationManager.temperatureSensors;
    // The kind of the row is not enough here, unlike for pressure: the pullup is a number too, but
    // editing it must leave the preset selected.
    if (item.variable() == &m_choice.presetIndex) {
        if (m_choice.presetIndex < std::ssize(library))
            m_choice.points = library[m_choice.presetIndex].points;
        refreshItems();
    } else if (isPointRow(item)) {
        m_choice.presetIndex = eTemperatureChoice::kUserDefined;
        refreshItem(itemOf(&m_choice.presetIndex));
    }
}

bool eTemperatureWizard::isPointRow(const ePropertyItem& item) const
{
    // A row is recognised by the address of the field it edits. The lambdas must take references,
    // since a copy would have another address and never match.
    return std::ranges::any_of(m_choice.points.temperature,
                               [&](const int& field) { return item.variable() == &field; }) ||
           std::ranges::any_of(m_choice.points.resistance, [&](const int& field) { return item.variable() == &field; });
}

void eTemperatureWizard::OnOK()
{
    // Before the ranges are asked for: they cannot mend the points.
    if (const eStatus points = checkNtcPoints(m_choice.points); !points) {
        // The reason from the check is wrapped in a message, and the wizard stays open for the
        // points to be corrected.
        finish(eStatus::failure(formatText(eText::NtcOnlyPoints, points.reason())));
        return;
    }
    // The ranges are edited in a copy, so m_choice keeps its own. If the ranges are not confirmed,
    // nothing is applied and the wizard stays open.
    eTemperatureChoice choice = m_choice;
    if (askRanges(this, choice.circuit))
        finish(applyTemperatureSensor(g_memoryMap, m_block, choice));
}
