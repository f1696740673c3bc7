/*
 * Calibrates an electronic throttle on the ECU as a sequence of stages, driven by one log frame
 * per call of `step`. The constructor loads the definition into the model, and the first frame has
 * to pass the engine and sensor checks before anything is sent. Problems are thrown as `eAbort`
 * and end in `abort`, also when the object is destroyed while running. The changes gather in one
 * edit, which `finish` commits and `abort` cancels. Alongside it, the object notes which bytes the
 * ECU may have received, so that they can still be put back later.
 */
#include "Application/Throttle/ThrottleAutotune.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Projects/ElementLoaders.h"
#include "Common/Text.h"
#include "Common/Xml.h"
#include "Platform/Paths.h"

#include <map>

namespace {

constexpr int kItbMode = 3;

// The order matters: the checks treat everything above `kGood` as a fault, so an unassigned sensor
// is not one by that test.
enum eSensorStatus { kUnassigned, kGood, kShortedToGround, kShortedTo5V, kError };

template <std::size_t Size>
void noteDifferences(std::bitset<Size>& heard, const std::array<std::uint8_t, Size>& now,
                     const std::array<std::uint8_t, Size>& before)
{
    // Bits are only ever set. A byte that was changed and later changed back stays noted, as the
    // ECU may still hold the value in between.
    for (std::size_t i = 0; i < Size; ++i) {
        if (now[i] != before[i])
            heard.set(i);
    }
}

/// An image that differs from `before` in each byte that the ECU may have heard otherwise.
template <std::size_t Size>
std::array<std::uint8_t, Size> heardImage(const std::bitset<Size>& heard, const std::array<std::uint8_t, Size>& before)
{
    std::array<std::uint8_t, Size> image = before;
    for (std::size_t i = 0; i < Size; ++i) {
        // Inverting makes the byte differ whatever it holds, for example 0x0F becomes 0xF0.
        if (heard[i])
            image[i] = static_cast<std::uint8_t>(~image[i]);
    }
    return image;
}

} // namespace

bool restoreOverrides(eMemoryMap& map)
{
    eModelEdit edit(map, kWithoutUndo);
    for (const std::string_view name : {vars::calToolState, vars::dbwOverrideDC, vars::dbwOverridedDC,
                                        vars::dbwOverrideTarget, vars::dbwOverridedTarget, vars::dbwPIDTuning}) {
        // A variable that the model lacks is skipped, and the others are still cleared.
        if (eMemoryMapEntry* variable = map.findVariable(name)) {
            variable->setValue(0);
            edit.sendWhole(*variable);
        }
    }
    edit.addInitMask(kInitEverything);
    return edit.commit();
}

// The images are copied before the definition is loaded, since they are the state to which a
// failed run returns.
eThrottleAutotune::eThrottleAutotune(eMemoryMap& map, const wxXmlDocument& definition, eThrottleType type)
    : m_map(map), m_edit(map, "DBW autotune"), m_before(map.copyImages()), m_type(type)
{
    // The throttle's variables change at every step; the ECU re-reads them only where the stages say so.
    m_edit.sendOnlyAddedInitMasks();
    // A failure here does not leave the constructor. The object exists in the failed state with
    // its reason, and later frames are ignored. As the stage is still Start, nothing has to be
    // undone on the ECU.
    try {
        checkPositionInput();
        std::vector<eUnusedValue> unused;
        loadVariablesXML(map, definition, false, &unused);
        if (!unused.empty())
            throw eAbort{getText(eText::WizardValuesUnusable) + '\n' + describeUnusedValues(unused)};
        std::vector<wxString> damaged;
        loadTablesXML(map, definition, false, &damaged);
        if (!damaged.empty())
            throw eAbort{getText(eText::WizardTablesUnusable) + '\n' + describeDamagedTables(damaged, &map)};
    } catch (const eAbort& stop) {
        abort(stop.reason);
    }
}

eThrottleAutotune::~eThrottleAutotune()
{
    // Does nothing unless the run is still going, so a finished calibration is kept.
    abort({});
}

bool eThrottleAutotune::isItbMode(const eMemoryMap& map)
{
    return map.getVariableValue(vars::dbwMode) == kItbMode;
}

bool eThrottleAutotune::loadDefinition(wxXmlDocument& document)
{
    const wxString path = dataPath("XML/dbw/autotune.definition");
    // The second name is tried only when the first file does not load.
    return loadXmlFile(document, path) || loadXmlFile(document, path + "b");
}

void eThrottleAutotune::step(const eLogFrame& frame)
{
    if (m_state != State::Running)
        return;
    m_frame = frame;
    ++m_frameCount;
    // Cleared for every frame, so the spinner shows only while a stage keeps asking for it.
    m_isWaiting = false;
    try {
        advance();
    } catch (const eAbort& stop) {
        abort(stop.reason);
    }
}

void eThrottleAutotune::abort(const wxString& reason)
{
    if (m_state != State::Running)
        return;
    m_state = State::Failed;
    m_failure = reason;
    // Until the first frame has been checked the ECU has heard nothing, and its engine may be running.
    bool isTakenBack = true;
    if (m_stage != Stage::Start) {
        isTakenBack = restoreOverrides(m_map);
        m_edit.addInitMask(kInitEverything);
        // The call stands before `&&` so that it runs even if the overrides could not be cleared.
        // The cancel below is written the same way.
        isTakenBack = m_edit.upload() && isTakenBack;
    }
    isTakenBack = m_edit.cancel() && isTakenBack;
    // Whatever could not be taken back is kept as a patch that covers the noted bytes. If none
    // were noted, nothing is owed.
    if (!isTakenBack && (m_heardVariables.any() || m_heardTables.any()))
        m_owed = uploadPatch(
            m_map, {heardImage(m_heardVariables, m_before.variables), heardImage(m_heardTables, m_before.tables)},
            m_before);
}

wxString eThrottleAutotune::logText() const
{
    // The spinner moves on every fourth frame: frame 9 gives 9 / 4 = 2 and so the third character.
    return m_isWaiting ? m_log + L"\\|/—"[m_frameCount / 4 % 4] : m_log;
}

void eThrottleAutotune::fail(eText text)
{
    throw eAbort{getText(text)};
}

void eThrottleAutotune::advance()
{
    // A frame is handled by one stage only. `enter` just switches, so the new stage begins with
    // the next frame.
    switch (m_stage) {
    case Stage::Start:
        if (readChannel(channels::RPM) > 0)
            fail(eText::EngineMustNotRun);
        checkSensorStatus();
        // Must come before the upload. `abort` cleans up the ECU only when the stage is past
        // Start, and an upload that fails halfway needs that cleaning.
        enter(Stage::Sensor);
        upload();
        setCalToolState(0);
        break;
    case Stage::Sensor:
        if (calibrateTps())
            enter(Stage::Spring);
        break;
    case Stage::Spring:
        if (calibrateDcReference())
            enter(Stage::Pid);
        break;
    case Stage::Pid:
        if (tunePid())
            enter(Stage::Finish);
        break;
    case Stage::Finish:
        finish();
        break;
    }
}

void eThrottleAutotune::enter(Stage stage)
{
    m_stage = stage;
    m_count = 0;
}

void eThrottleAutotune::finish()
{
    restoreOverrides(m_map);
    // May throw, so the state becomes Finished only afterwards. Set earlier, it would make `abort`
    // return without undoing anything.
    upload(kInitEverything);
    m_state = State::Finished;
    m_edit.commit();

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_startTime;
    m_log << wxString::Format("\nCalibration time %.1f s", elapsed.count()) << "\nFINISHED!";
    m_progress = kProgressRange;
}

int eThrottleAutotune::readChannel(std::string_view name) const
{
    const eLogMapEntry* channel = g_logMap.findEntry(name);
    // A missing channel ends the run. Read as 0, it could pass for an engine at rest.
    if (!channel)
        throw eAbort{getText(eText::LogChannel) + fromUtf8(name) + getText(eText::NotFoundSuffix)};
    return channel->getValue(m_frame);
}

int eThrottleAutotune::readTpsRaw() const
{
    // Input 0 reads the TPS voltage channel, while input 2, say, reads "analogIn2".
    return m_positionInput == 0 ? readChannel(channels::tpsVoltage)
                                : readChannel("analogIn" + std::to_string(m_positionInput));
}

eMemoryMapEntry& eThrottleAutotune::variable(std::string_view name) const
{
    eMemoryMapEntry* entry = m_map.findVariable(name);
    if (!entry)
        throw eAbort{getText(eText::VariablePrefix) + fromUtf8(name) + getText(eText::NotFoundAbortedSuffix)};
    return *entry;
}

void eThrottleAutotune::setVariable(std::string_view name, int value)
{
    eMemoryMapEntry& entry = variable(name);
    // The entry keeps its limits without the offset, so it is added: 0 to 200 with an offset of
    // -50 allows -50 to 150. A value outside is clamped and not refused.
    entry.setValue(std::clamp(value, entry.minValue + entry.valueOffset, entry.maxValue + entry.valueOffset));
    upload();
}

void eThrottleAutotune::setCalToolState(int state)
{
    if (m_map.setVariableValue(vars::calToolState, state))
        upload();
}

void eThrottleAutotune::driveMotor(int duty)
{
    setVariable(vars::dbwOverrideDC, 1);
    setVariable(vars::dbwOverridedDC, duty);
}

void eThrottleAutotune::upload(std::uint32_t initMask)
{
    // Noted before sending, because an upload that fails may still have delivered some of the
    // bytes.
    noteWhatTheEcuHears();
    m_edit.addInitMask(initMask);
    if (!m_edit.upload())
        fail(eText::ValueNotTakenCalibration);
}

void eThrottleAutotune::noteWhatTheEcuHears()
{
    noteDifferences(m_heardVariables, m_map.variablesImage, m_before.variables);
    noteDifferences(m_heardTables, m_map.tablesImage, m_before.tables);
}

void eThrottleAutotune::checkSensorStatus() const
{
    if (readChannel("ppsStatusCheck") > kGood)
        fail(eText::PpsCheckError);
    if (readChannel("ppsStatusMain") > kGood)
        fail(eText::PpsMainError);

    const int check = readChannel(channels::tpsStatusCheck);
    const bool isCheckFaulty = check > kGood;
    // A fault of the check sensor is reported first, and the status of the main one is read only
    // when there is none. With check 2 and main 3 the message is the one for the check sensor
    // shorted to ground. `kUnassigned` can therefore only come from the main sensor.
    switch (isCheckFaulty ? check : readChannel(channels::tpsStatusMain)) {
    case kUnassigned:
        // `fail` throws, so no case runs on into the next.
        fail(eText::TpsMainUnassigned);
    case kShortedToGround:
        fail(isCheckFaulty ? eText::TpsCheckShortedToGround : eText::TpsMainShortedToGround);
    case kShortedTo5V:
        fail(isCheckFaulty ? eText::TpsCheckShortedTo5V : eText::TpsMainShortedTo5V);
    case kError:
        fail(eText::TpsMainAndCheckError);
    default:
        break;
    }
}

void eThrottleAutotune::checkPositionInput()
{
    // Maps the value of tpsInputMain to the number of an analog input: 5 gives input 3, whose
    // filter variable is "an3DigitalFilter". A value that is not listed leaves `m_positionInput`
    // alone and skips the filter check.
    const std::map<int, int> analogInputs{{4, 4}, {5, 3}, {6, 2}, {7, 1}, {11, 5}, {13, 6}};
    const auto input = analogInputs.find(variable(vars::tpsInputMain).getValue());
    if (input == analogInputs.end())
        return;
    m_positionInput = input->second;
    if (variable("an" + std::to_string(m_positionInput) + "DigitalFilter").getValue() != 0)
        throw eAbort{formatText(eText::DisableDigitalFilter, m_positionInput)};
}
