/*
 * Calibrates an electronic throttle in three stages, run as state machines that do a little work
 * per call and return true when done. The first drives the motor both ways to learn its direction,
 * the end stops and the resting position. The second creeps the duty up and down between positions
 * taken from those results, and turns the duties found into a spring table and friction factors.
 * The third lets the throttle oscillate and derives the PID gains from the period. The order
 * matters, since later stages use the members that earlier ones set, and the second and third do
 * their setup only when `m_count` is 0.
 */
#include "Application/Definitions/Names.h"
#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Throttle/ThrottleAutotune.h"
#include "Common/AppIdentity.h"

namespace {

// Duties count halves of a percent, so 200 is full drive and 160 is 80 %. Positions count 51ths of
// a volt, so a travel of 30 is about 0.59 V and a limp distance of 5 about 0.1 V.
constexpr int kFullDuty = 200;
constexpr int kOpeningDuty = 160;
constexpr int kLeastTravel = 30;
constexpr int kLeastLimpDistance = 5;

constexpr int kPidFrames = 100;
constexpr int kPidTarget = 600;
constexpr double kProportionalScale = 255;
constexpr double kIntegralScale = 262;
constexpr double kDerivativeScale = 1024;
constexpr double kLargestIntegral = 125.03816986083984;

double volts(int position)
{
    return position / 51.0;
}

// Truncates toward zero and also works when `to` is below `from`, as with an inverted sensor. From
// 60 to 225 with a share of 0.1 gives 76.5, so 76.
int along(int from, int to, float share)
{
    return static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * share);
}

} // namespace

/// A position that is approached by half a percent of duty every other frame.
struct eThrottleAutotune::eSeek {
    int percent;
    int position;
    /// +1 or -1.
    int direction;
    /// The last duty that is tried.
    int dutyLimit;
    eText failure;
};

// Every call but the finishing one checks the sensor and counts the frame. `moveOn` zeroes the
// count before that increment, so a new step first sees `m_count` at 1. Readings are taken only at
// the end of a step, when the throttle has had time to settle.
bool eThrottleAutotune::calibrateTps()
{
    const auto moveOn = [this](SensorStep next) {
        m_sensorStep = next;
        m_count = 0;
        ++m_progress;
    };
    switch (m_sensorStep) {
    case SensorStep::Begin:
        beginTpsCalibration();
        m_sensorStep = SensorStep::Rest;
        break;
    case SensorStep::Rest:
        if (m_count > 10) {
            m_limp = readTpsRaw();
            driveMotor(10);
            moveOn(SensorStep::DrivePositive);
        }
        break;
    case SensorStep::DrivePositive:
        driveMotor(std::min(m_count * 8, kOpeningDuty));
        if (m_count > 30) {
            m_positiveDrive = readTpsRaw();
            moveOn(SensorStep::DriveNegative);
        }
        break;
    case SensorStep::DriveNegative:
        // Continues from the 160 of the step before instead of jumping: 152 at count 1, 0 at count
        // 20, and -200 from count 45 on, which leaves some 16 frames at full drive before the
        // reading.
        driveMotor(std::max((20 - m_count) * 8, -kFullDuty));
        if (m_count > 60) {
            findEndPoints(readTpsRaw());
            moveOn(SensorStep::Release);
        }
        break;
    case SensorStep::Release:
        // Fades the drive out from the end stop, from 145 at count 1 to 0 at count 11. The sign
        // follows `m_isMotorInverted`, because `findEndPoints` leaves an inverted motor at +160
        // and a normal one at -200.
        driveMotor(std::min(15 * m_count - kOpeningDuty, 0) * (m_isMotorInverted ? -1 : 1));
        if (m_count == 30) {
            ++m_progress;
            return true;
        }
        break;
    }
    checkSensorStatus();
    ++m_count;
    return false;
}

void eThrottleAutotune::beginTpsCalibration()
{
    m_isItbMode = isItbMode(m_map);
    setVariable(vars::dbwDisableIfNoRPM, 0);
    setVariable(vars::dbwOverrideTarget, 0);
    setVariable(vars::dbwMovementTest, 0);
    if (m_type == eThrottleType::Standard)
        m_log = " ** Standard throttle ** \n\n";
    else
        m_log = m_isItbMode ? "** BMW S54 ITB controlled by QYX single output **\n\n" : " ** BMW S54 ITB ** \n\n";
    m_log << "1. Calibrating throttle position sensor Main signal and motor direction\n";
    driveMotor(m_isItbMode ? -100 : 0);
    // Inversion is off while measuring, so that `findEndPoints` judges the motor's own direction.
    setVariable(vars::dbwInvertMotor, 0);
    setCalToolState(1);
}

// Works out both inversions from three readings. With limp 60, positive drive 40 and negative
// drive 230, rest is nearer to the positive reading, so the motor is inverted, closed is 40 and
// open is 230. The sensor is inverted only if closed then reads higher than open.
void eThrottleAutotune::findEndPoints(int negativeDrive)
{
    m_log << wxString::Format("    TPS voltages: default %.2f V, max %.2f V, min %.2f V\n", volts(m_limp),
                              volts(m_positiveDrive), volts(negativeDrive));
    if (std::abs(m_positiveDrive - negativeDrive) < kLeastTravel)
        fail(eText::ThrottleDoesNotMove);

    // The spring holds the throttle nearer to its closed end.
    m_isMotorInverted = std::abs(m_limp - negativeDrive) >= std::abs(m_limp - m_positiveDrive);
    m_closed = m_isMotorInverted ? m_positiveDrive : negativeDrive;
    m_open = m_isMotorInverted ? negativeDrive : m_positiveDrive;
    m_isTpsInverted = m_closed > m_open;
    if (m_isMotorInverted) {
        // The duty goes to zero before the flag changes, so that the full drive still applied is
        // not reversed at a stroke.
        driveMotor(0);
        setVariable(vars::dbwInvertMotor, 1);
        driveMotor(kOpeningDuty);
    }
    m_log << (m_isMotorInverted ? "    Motor direction inverted!\n" : "    Motor direction normal!\n");

    const bool isItb = m_type == eThrottleType::BmwItb;
    const int opening = m_isTpsInverted ? -1 : 1;
    // Both ends move inward from the measured stops, which keeps them within reach. A standard
    // throttle with 40 and 230 gets 41 and 225.
    m_closed += opening * (isItb ? 2 : 1);
    m_open -= opening * (isItb ? 15 : 5);
    if (isItb)
        m_limp = m_closed;
    // For the ITB type limp was just set to closed, so the distance is 0 and there is never a limp
    // home.
    m_hasLimpHome = std::abs(m_closed - m_limp) >= kLeastLimpDistance;
    if (!m_hasLimpHome) {
        m_log << "    Throttle without limp home position detected (eg. ITB)!\n";
        // Closed and limp merge into whichever of the two lies nearer to the open end.
        m_closed = m_limp = m_isTpsInverted ? std::min(m_closed, m_limp) : std::max(m_closed, m_limp);
    }

    setVariable(vars::tpsMin, m_closed);
    setVariable(vars::tpsMax, m_open);
    if (m_isTpsInverted)
        m_log << "    TPS inverted! \n";
    m_log << wxString::Format("    Max open throttle voltage %.2f V\n", volts(m_open))
          << wxString::Format("    Closed throttle voltage %.2f V\n", volts(m_closed))
          << wxString::Format("    Limp mode voltage %.2fV\n", volts(m_limp));
    setVariable(vars::dbwLimpPosVoltage, m_limp * 4);
    upload(kInitThrottlePosition);
    setCalToolState(2);
}

bool eThrottleAutotune::calibrateDcReference()
{
    using enum SpringStep;
    if (m_count == 0) {
        m_log << "2. Calibrating DC ref and friction\n    ";
        setCalToolState(3);
        driveMotor(0);
    }

    // A frame that ends one step begins the next.
    if (m_springStep == Seek10 && seek({10, along(m_limp, m_open, 0.1F), +1, 199, eText::ThrottleStuckAtLimp}))
        m_count = 1;
    if (m_springStep == Hold && m_count > 10) {
        m_springStep = Seek90;
        setCalToolState(5);
    }
    if (m_springStep == Seek90)
        seek({90, along(m_limp, m_open, 0.9F), +1, 199, eText::ThrottleStuckInRange});
    // Coming back from 90 to 85 finds the duty at which the throttle starts to close. Friction
    // makes it lower than the opening duty, and `writeSpringReference` uses the gap.
    if (m_springStep == Seek85)
        seek({85, along(m_limp, m_open, 0.85F), -1, m_isItbMode ? -160 : -10, eText::ThrottleNoReturnMinus});
    if (m_springStep == Release)
        releaseToLimp();
    if (m_springStep == SeekMinus30)
        seek({-30, along(m_closed, m_limp, 0.7F), -1, -199, eText::ThrottleStuckAtLimp});
    if (m_springStep == SeekMinus80)
        seek({-80, along(m_closed, m_limp, 0.2F), -1, -199, eText::ThrottleStuckAtLimp});
    if (m_springStep == SeekMinus70 && seek({-70, along(m_closed, m_limp, 0.3F), +1, 10, eText::ThrottleNoReturnPlus}))
        return false;
    if (m_springStep == Result) {
        writeSpringReference();
        return true;
    }
    ++m_count;
    return false;
}

// The position is tested before the duty moves, so the duty noted is the one that was applied when
// the throttle got there.
bool eThrottleAutotune::seek(const eSeek& goal)
{
    const bool isLast = m_springStep == SpringStep::SeekMinus70;
    // The direction and the sensor's inversion turn the difference so that zero or more means
    // reached. Opening with an inverted sensor, a reading of 180 against a goal of 185 gives -5 *
    // 1 * -1 = 5.
    const bool isReached = (readTpsRaw() - goal.position) * goal.direction * (m_isTpsInverted ? -1 : 1) >= 0;
    m_isWaiting = !isReached;
    if (isReached) {
        m_log << wxString::Format("DC for %d%% (%.2fV) = %.1f%% \n", goal.percent, volts(goal.position), m_duty * 0.5)
              << (isLast ? "" : "    ");
        ++m_progress;
        const int step = static_cast<int>(m_springStep);
        m_foundDuty[static_cast<std::size_t>(step)] = m_duty;
        m_springStep = static_cast<SpringStep>(step + 1);
        // `Result` follows `SeekMinus70` and has no slot in `m_foundDuty`, so the last seek
        // returns before it touches the duty again.
        setCalToolState(step + 4);
        if (isLast)
            return true;
    }
    if (m_frameCount % 2 == 0) {
        m_duty += goal.direction;
        setVariable(vars::dbwOverridedDC, m_duty);
    }
    // The limit itself is still tried: with 199 the run fails at 200, with -10 at -11.
    if ((m_duty - goal.dutyLimit) * goal.direction > 0)
        fail(goal.failure);
    return isReached;
}

void eThrottleAutotune::releaseToLimp()
{
    if (m_duty > 0) {
        // Without a limp home `m_duty` serves only as a countdown, one per frame, while the motor
        // is held at -40 to close the throttle. With one, the duty itself falls by 5 per frame.
        m_duty -= m_hasLimpHome ? 5 : 1;
        setVariable(vars::dbwOverridedDC, m_hasLimpHome ? m_duty : -40);
    }
    if (m_duty > 0)
        return;
    // Steps of 5 can overshoot, as from 3 to -2, and the next seek has to start from zero.
    m_duty = 0;
    setVariable(vars::dbwOverridedDC, 0);
    // Without a limp home the three seeks below limp are skipped, and the larger jump in progress
    // makes up for most of them.
    m_progress += m_hasLimpHome ? 1 : 3;
    m_springStep = m_hasLimpHome ? SpringStep::SeekMinus30 : SpringStep::Result;
    setCalToolState(m_hasLimpHome ? 8 : 11);
}

// Friction adds to the spring when opening and helps to hold when closing, so half the difference
// of the two duties is friction and the middle is the spring alone. With 70 at 90 % and 50 at 85
// %, friction is 10 and the spring cell 60. Skipped seeks leave their duties at 0, which makes the
// cells below limp 0 too.
void eThrottleAutotune::writeSpringReference()
{
    using enum SpringStep;
    const auto duty = [this](SpringStep step) { return m_foundDuty[static_cast<std::size_t>(step)]; };
    const int overLimp = (duty(Seek90) - duty(Seek85)) / 2;
    const int underLimp = (duty(SeekMinus70) - duty(SeekMinus80)) / 2;

    const bool isItb = m_type == eThrottleType::BmwItb;
    if (isItb) {
        setVariable(vars::dbwMinDC, m_isItbMode ? -100 : -50);
        setVariable(vars::dbwMaxDC, 100);
    }
    setVariable(vars::dbwOverLimpFrictionFactor, isItb ? 0 : overLimp);
    setVariable(vars::dbwUnderLimpFrictionFactor, isItb ? 0 : underLimp);

    if (eMemoryMapTblEntry* table = m_map.findTable(tables::springDCRef)) {
        const std::array measured{duty(SeekMinus80) + underLimp, duty(SeekMinus30) + underLimp,
                                  duty(SeekMinus30) + underLimp, duty(Seek10) - overLimp, duty(Seek90) - overLimp};
        int x = 0;
        for (const int cell : m_isItbMode ? std::array{-128, -128, -128, -80, 20} : measured)
            table->setCell(x++, 0, cell);
    }
    setVariable(vars::dbwOverridedDC, 0);
    setVariable(vars::dbwOverrideDC, 0);
    upload(kInitEverything);
}

bool eThrottleAutotune::tunePid()
{
    if (m_count == 0) {
        m_log << "\n3. PID Tuning\n";
        writeGains(0, 0, 0);
        setVariable(vars::dbwPIDTuning, 1);
        setVariable(vars::dbwOverridedTarget, kPidTarget);
        setVariable(vars::dbwOverrideTarget, 1);
        setCalToolState(12);
    }
    if (++m_count <= kPidFrames) {
        // The first frames are left out while the oscillation builds up. Counts 12, 16 and so on
        // to 100 give 23 samples.
        if (m_count > 10 && m_count % 4 == 0) {
            m_tuSum += readChannel(channels::dbwPIDTu);
            ++m_tuSamples;
        }
        if (m_count % 16 == 0)
            ++m_progress;
        return false;
    }

    // The override ends before the sum is tested, so it is also off when the run fails here.
    setVariable(vars::dbwOverrideTarget, 0);
    setVariable(vars::dbwOverridedTarget, 0);
    setVariable(vars::dbwPIDTuning, 0);
    if (m_tuSum == 0)
        fail(eText::ThrottleDidNotOscillate);

    const double period = 2.0 * m_tuSum / m_tuSamples;
    // The amplitude is not measured but taken as a quarter of the period, so all gains follow from
    // the period alone. A mean sample of 40 gives a period of 80 ms, an amplitude of 20 and an
    // ultimate gain of about 12.73.
    const double amplitude = period / 4;
    m_log << wxString::Format("    Final Tu = %.0f ms,  Ampl = %.2f \n", period, amplitude);

    const double ultimateGain = 800 / (amplitude * 3.1415);
    const double seconds = period * 0.001;
    double kP = 0.3 * ultimateGain;
    double kI = 0.4 * ultimateGain / seconds;
    double kD = 0.056 * ultimateGain * seconds;
    if (m_isItbMode) {
        kD *= 0.9;
    } else if (g_fernlowModel) {
        kP *= double{1.1F};
        kI *= double{1.2F};
        kD *= 0.8;
    }
    // Caps the written integral at 32760, which still fits a signed 16 bit number. Without the
    // factors above, periods below about 57 ms reach the cap.
    kI = std::min(kI, kLargestIntegral);
    m_log << wxString::Format("    kP= %.2f, kI= %.2f, kD= %.3f \n", kP, kI, kD);

    // For a period of 80 ms without the model factors, gains of 3.82, 63.66 and 0.057 are written
    // as 974, 16679 and 58.
    writeGains(truncateToInt(kP * kProportionalScale), truncateToInt(kI * kIntegralScale),
               truncateToInt(kD * kDerivativeScale));
    setVariable(vars::dbwIntegratorResetThreshold, 16);
    return true;
}

void eThrottleAutotune::writeGains(int proportional, int integral, int derivative)
{
    setVariable(vars::dbwOverLimpkP, proportional);
    setVariable(vars::dbwOverLimpkI, integral);
    setVariable(vars::dbwOverLimpkD, derivative);
    setVariable(vars::dbwUnderLimpkP, proportional);
    setVariable(vars::dbwUnderLimpkI, integral);
    setVariable(vars::dbwUnderLimpkD, derivative);
}
