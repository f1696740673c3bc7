#pragma once

#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/ModelEdit.h"
#include "Common/Texts.h"

#include <array>
#include <bitset>
#include <chrono>

class wxXmlDocument;

enum class eThrottleType { Standard, BmwItb };

/// One run of the electronic throttle's calibration, a step for each live frame. A run that finishes is one undo step.
/// One that fails, or is destroyed before it has finished, lets go of the throttle and takes everything back.
class eThrottleAutotune {
public:
    enum class State { Running, Finished, Failed };

    static constexpr int kProgressRange = 16;

    /// `definition` holds the values that the run starts from, in the form of a project.
    eThrottleAutotune(eMemoryMap& map, const wxXmlDocument& definition, eThrottleType type);
    ~eThrottleAutotune();

    void step(const eLogFrame& frame);
    /// Does nothing to a run that has ended.
    void abort(const wxString& reason);

    State state() const { return m_state; }
    const wxString& failure() const { return m_failure; }
    /// Ends in a spinner while the run waits for the throttle.
    wxString logText() const;
    int progress() const { return std::min(m_progress, kProgressRange); }
    /// After a failure that did not reach the ECU: the bytes that it was sent, as they were before the run. Empty when
    /// the ECU holds again what it held before.
    const eImagePatch& owedToTheEcu() const { return m_owed; }

    static bool isItbMode(const eMemoryMap& map);
    /// Reads the values that a run starts from out of the program's data, as text or binary XML.
    static bool loadDefinition(wxXmlDocument& document);

private:
    enum class Stage { Start, Sensor, Spring, Pid, Finish };
    enum class SensorStep { Begin, Rest, DrivePositive, DriveNegative, Release };
    enum class SpringStep { Seek10, Hold, Seek90, Seek85, Release, SeekMinus30, SeekMinus80, SeekMinus70, Result };
    struct eSeek;

    /// What ends the run is thrown as this, from any depth, and caught in the public functions.
    struct eAbort {
        wxString reason;
    };
    [[noreturn]] static void fail(eText text);

    void advance();
    void enter(Stage stage);
    void finish();

    int readChannel(std::string_view name) const;
    int readTpsRaw() const;
    eMemoryMapEntry& variable(std::string_view name) const;
    void setVariable(std::string_view name, int value);
    void setCalToolState(int state);
    void driveMotor(int duty);
    void upload(std::uint32_t initMask = 0);
    void noteWhatTheEcuHears();
    void checkSensorStatus() const;
    void checkPositionInput();

    bool calibrateTps();
    void beginTpsCalibration();
    void findEndPoints(int negativeDrive);

    bool calibrateDcReference();
    /// True when the throttle has reached the position.
    bool seek(const eSeek& goal);
    void releaseToLimp();
    void writeSpringReference();

    bool tunePid();
    void writeGains(int proportional, int integral, int derivative);

    eMemoryMap& m_map;
    eModelEdit m_edit;
    const eImageCopy m_before;
    std::bitset<kVariablesImageSize> m_heardVariables;
    std::bitset<kTablesImageSize> m_heardTables;
    eImagePatch m_owed;
    eThrottleType m_type;
    State m_state = State::Running;
    wxString m_failure;
    wxString m_log;
    bool m_isWaiting = false;
    int m_progress = 0;
    std::chrono::steady_clock::time_point m_startTime = std::chrono::steady_clock::now();

    eLogFrame m_frame;
    int m_frameCount = 0;
    Stage m_stage = Stage::Start;
    /// Frames within the stage, or within its step.
    int m_count = 0;
    /// The analog input that has the position sensor; 0 for the ECU's own.
    int m_positionInput = 0;
    bool m_isItbMode = false;

    // Positions are 51ths of a volt, duties halves of a percent.
    SensorStep m_sensorStep = SensorStep::Begin;
    int m_limp = 0;
    int m_positiveDrive = 0;
    int m_closed = 0;
    int m_open = 0;
    bool m_isMotorInverted = false;
    bool m_isTpsInverted = false;
    bool m_hasLimpHome = true;

    SpringStep m_springStep = SpringStep::Seek10;
    int m_duty = 0;
    /// By the step that found it.
    std::array<int, static_cast<std::size_t>(SpringStep::Result)> m_foundDuty{};

    int m_tuSum = 0;
    int m_tuSamples = 0;
};

/// Gives the throttle back to the ECU's own control. False when the ECU has not heard of it.
bool restoreOverrides(eMemoryMap& map);
