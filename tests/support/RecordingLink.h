/*
 * Installs itself as the current ECU link and answers uploads out of a byte image. Variables and
 * tables share one routine, so the connection flag, the failure countdown and the size check act
 * on both alike. A test steers the link through its public fields and afterwards reads the noted
 * requests and the image from them.
 */
#pragma once

#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"

#include <algorithm>
#include <ostream>
#include <vector>

// GoogleTest finds this by argument-dependent lookup and uses it when an assertion on a range
// fails.
inline void PrintTo(const eByteRange& range, std::ostream* out)
{
    *out << range.size << " bytes at " << range.start;
}

/// Stands in for a connected ECU while it lives: notes every request and keeps the bytes that it was sent.
class eRecordingLink : public eEcuLink {
public:
    // The link that was installed before is kept and put back by the destructor, so nested
    // recorders must end in reverse order.
    eRecordingLink() : m_previous(installEcuLink(this)) {}
    /// An ECU that starts with the model's bytes.
    explicit eRecordingLink(const eMemoryMap& map) : eRecordingLink() { memory = map.copyImages(); }
    // A copy would not be the installed link, yet its destructor would still reinstall the
    // previous one.
    eRecordingLink(const eRecordingLink&) = delete;
    eRecordingLink& operator=(const eRecordingLink&) = delete;
    ~eRecordingLink() override { installEcuLink(m_previous); }

    bool isConnected() const override { return connected; }
    std::uint8_t featureByte() const override { return features; }

    bool uploadVariables(int start, std::span<const std::uint8_t> bytes) override
    {
        return receive(variableUploads, memory.variables, start, bytes);
    }

    bool uploadTables(int start, std::span<const std::uint8_t> bytes) override
    {
        return receive(tableUploads, memory.tables, start, bytes);
    }

    // `failingUploads` has no effect here; a mask is lost only while disconnected.
    bool writeInitMask(std::uint32_t mask) override
    {
        if (connected)
            initMasks.push_back(mask);
        return connected;
    }

    bool matches(const eMemoryMap& map) const { return memory == map.copyImages(); }
    bool sawNothing() const { return variableUploads.empty() && tableUploads.empty() && initMasks.empty(); }

    // Clears the notes only: the image, the connection and the failure countdown stay as they are.
    void forgetRequests()
    {
        variableUploads.clear();
        tableUploads.clear();
        initMasks.clear();
    }

    bool connected = true;
    std::uint8_t features = 0;
    /// So many of the next uploads are noted, but fail. As on the real link, a failure ends the connection.
    int failingUploads = 0;
    eImageCopy memory;
    std::vector<eByteRange> variableUploads;
    std::vector<eByteRange> tableUploads;
    std::vector<std::uint32_t> initMasks;

private:
    bool receive(std::vector<eByteRange>& uploads, std::span<std::uint8_t> image, int start,
                 std::span<const std::uint8_t> bytes)
    {
        if (!connected)
            return false;
        // Noted before the failure is decided, so a failed upload still shows up in the list,
        // while one tried without a connection does not.
        uploads.push_back({start, static_cast<int>(bytes.size())});
        if (failingUploads > 0) {
            --failingUploads;
            // With `failingUploads` at 2, the first failure disconnects, so the second one comes
            // only after the test sets `connected` again.
            connected = false;
            return false;
        }
        const auto target = uploads.back().of(image);
        // A range that does not fit the image is refused before the copy could write past the
        // target. The request stays noted and the connection stays up.
        if (target.size() != bytes.size())
            return false;
        std::ranges::copy(bytes, target.begin());
        return true;
    }

    eEcuLink* m_previous;
};
