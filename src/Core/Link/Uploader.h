#pragma once

#include "Core/Link/Protocol.h"
#include "Platform/Clock.h"

#include <optional>
#include <span>

class eConnection;
class eEcuSession;
class eMemoryMap;

/// Keeps the ECU's working memory in step with the model's edits, or makes sure that the user knows it is not.
class eUploader {
public:
    explicit eUploader(eConnection& connection) : m_connection(connection) {}

    /// `command` chooses the image.
    bool upload(eEcuCommand command, int start, std::span<const std::uint8_t> bytes);
    bool uploadAll(const eMemoryMap& map);

    /// Sends the mask, or holds it back until the ECU has had its pause.
    bool writeInitMask(std::uint32_t mask);
    void sendDueInitMask();
    /// For the end of the program, after which there is no later: waits out what is left of the pause.
    void flushInitMask();

    /// Shows one message for all that has failed since the last call. Uploads do not, as they run in mid-edit.
    void reportFailure();
    void reset();

private:
    std::uint32_t& heldMask();
    bool sendInitMask(eEcuSession& session, std::uint32_t mask);
    bool isDue(std::uint32_t mask) const;
    void fail(eEcuSession& session);

    eConnection& m_connection;
    std::optional<eTimePoint> m_lastTablesUpload;
    bool m_hasFailed = false;
};
