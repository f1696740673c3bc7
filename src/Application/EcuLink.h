#pragma once

#include <cstdint>
#include <span>

/// Bits of the init mask: which of the ECU's functions start anew with the settings just uploaded.
inline constexpr std::uint32_t kInitThrottlePosition = 0x40;
inline constexpr std::uint32_t kInitCanStreams = 0x400;
inline constexpr std::uint32_t kInitUserFunctions = 0x4000;
inline constexpr std::uint32_t kInitEverything = 0xFFFF;

/// What the application layer may ask of the connected ECU. This base class is the link with nothing plugged in.
class eEcuLink {
public:
    virtual ~eEcuLink() = default;

    virtual bool isConnected() const { return false; }
    /// False while the ECU that is connected only logs: an edit would stay in the project, unknown to it, and come up
    /// later as a difference. Without an ECU edits stay in the project, to be compared on connecting.
    virtual bool takesEdits() const { return true; }
    /// Tells the user, once the running event is over, why an edit was not made.
    virtual void reportRefusedEdit() {}

    /// Writes into the ECU's working memory; `start` is a byte offset into the image of that name.
    virtual bool uploadVariables(int /*start*/, std::span<const std::uint8_t> /*bytes*/) { return false; }
    virtual bool uploadTables(int /*start*/, std::span<const std::uint8_t> /*bytes*/) { return false; }

    /// Has the ECU re-initialise the functions whose bits are set.
    virtual bool writeInitMask(std::uint32_t /*mask*/) { return false; }

    virtual std::uint8_t featureByte() const { return 0; }

    /// False when the ECU has every excluded feature or lacks an included one. Only the masks' low bytes count.
    bool checkFeatureFlags(unsigned exclusionMask, unsigned inclusionMask) const;
};

eEcuLink& ecuLink();

/// Returns the link that was installed before. Null stands for the link with nothing plugged in.
eEcuLink* installEcuLink(eEcuLink* link);
