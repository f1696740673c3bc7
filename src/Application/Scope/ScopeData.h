#pragma once

#include <array>
#include <cstdint>

/// What an entry of a capture records.
enum class eScopeCode : std::uint8_t {
    Tooth = 0,
    Cam1 = 1,
    Cam2 = 2,
    MarkedTooth = 3,
    ReferenceTooth = 4,
    CoilCharge = 5,
    Spark = 6,
    InjectorOpen = 7,
    InjectorClose = 8,
    MarkedCam1 = 11,
    MarkedCam2 = 12,
    AuxMark = 13,
    /// Has no time: its stamp is an `eScopeInfo` in the high byte and a value in the low one.
    Info = 15,
};

/// What an info record says about the entries that follow it.
enum class eScopeInfo : std::uint8_t {
    ToothCounter = 0,
    /// An output code in the low nibble; in the high one a second output, or 0.
    IgnitionOutput = 1,
    InjectorChannel = 2,
    MarkerLevel = 3,
    CamHigh = 4,
};

enum class eTriggerEdge { Falling, Rising, Both };

/// One capture of the trigger inputs and the outputs, byte for byte as the ECU sends it.
struct eScopeData {
    using Bytes = std::array<std::uint8_t, 654>;

    static constexpr int kMaxEntries = 255;
    static constexpr int kMaxCylinders = 8;
    /// Of the stamps' timer in a tenth of a millisecond, before the divider.
    static constexpr int kTicksPerUnit = 50;
    /// A longer step from stamp to stamp is the timer being read a moment late, and takes no time.
    static constexpr int kLongestStep = 65500;

    // The bits of `edgeFlags`.
    static constexpr std::uint8_t kPrimaryRising = 0x01;
    static constexpr std::uint8_t kCam1Rising = 0x02;
    static constexpr std::uint8_t kCam1Both = 0x04;
    static constexpr std::uint8_t kCam2Rising = 0x08;
    static constexpr std::uint8_t kCam2Both = 0x10;
    static constexpr std::uint8_t kCdi = 0x20;
    /// Without it only the first two bits mean the above.
    static constexpr std::uint8_t kExtendedFlags = 0x80;

    static eScopeData fromBytes(const Bytes& bytes);
    Bytes toBytes() const;

    eScopeCode codeAt(int entry) const;
    /// These do nothing to a full capture.
    void append(eScopeCode code, std::uint16_t stamp);
    void appendInfo(eScopeInfo kind, std::uint8_t value);

    int cylinderCount() const { return numCylinders < kMaxCylinders ? numCylinders : kMaxCylinders; }
    /// `position` counts from 0.
    int firingCylinder(int position) const;
    void setFiringCylinder(int position, int cylinder);

    bool isPhaseInverted() const { return (phaseFlags & 1) != 0; }
    /// Degrees before top dead centre.
    double ignitionAngle() const { return ignitionHalfDegrees * 0.5; }
    eTriggerEdge primaryEdge() const;
    /// `cam` is 0 or 1.
    eTriggerEdge camEdge(int cam) const;
    bool isCdi() const;
    bool showsCamLabels() const;

    bool operator==(const eScopeData&) const = default;

    std::array<std::uint16_t, 256> stamps{};
    std::array<std::uint8_t, 128> codeNibbles{};
    std::uint8_t entryCount = 0;
    /// 0 stands for 1.
    std::uint8_t divider = 0;
    std::uint8_t camLabelMode = 0;
    std::uint8_t firstTriggerTooth = 0;
    /// Degrees from the first trigger tooth to the first top dead centre.
    std::uint8_t triggerAngle = 0;
    /// In one turn of the crankshaft, missing ones included.
    std::uint8_t numTeeth = 0;
    std::uint8_t numCylinders = 0;
    std::uint8_t phaseFlags = 0;
    std::int8_t ignitionHalfDegrees = 0;
    std::uint8_t edgeFlags = 0;
    std::array<std::uint8_t, 4> firingOrderNibbles{};
};
