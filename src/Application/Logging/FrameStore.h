#pragma once

#include "Application/Logging/LogFrame.h"
#include "Application/Parameters/Images.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

/// The log: frames in order of arrival. It grows by blocks, so no frame is copied or moved as hours go by.
class eFrameStore {
public:
    eFrameStore() = default;
    eFrameStore(eFrameStore&&) = default;
    eFrameStore& operator=(eFrameStore&&) = default;
    eFrameStore(const eFrameStore&) = delete;
    eFrameStore& operator=(const eFrameStore&) = delete;

    /// The frames as they are now, at the cost of a pointer for each block: the two share the blocks, and the first
    /// that changes a shared block copies it. Make it on one thread; the copy may then be read on another.
    eFrameStore snapshot() const;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    /// An index outside the store, a negative one included, gives an all-zero frame.
    const eLogFrame& operator[](std::size_t index) const { return index < m_size ? frameAt(index) : kEmptyFrame; }
    const eLogFrame& newest() const { return (*this)[m_size - 1]; }

    /// Calls `visit` with spans that together hold the frames from `first` on, `count` at the most.
    template <class Visitor>
    void forEachRun(std::size_t first, std::size_t count, Visitor visit) const
    {
        while (count > 0 && first < m_size) {
            const std::size_t length = std::min({count, m_size - first, leftInBlock(first)});
            visit(std::span<const eLogFrame>(&frameAt(first), length));
            first += length;
            count -= length;
        }
    }

    /// Changes when stored frames are removed or rewritten, but not when the log grows or only its newest frame is
    /// replaced. Whatever is derived from the older frames stays valid for as long as this does not change.
    std::uint64_t revision() const { return m_revision; }

    /// Changes when stored frames are removed or the log is replaced, but not when frames are rewritten in place: while
    /// it holds, each frame keeps its place, and what was derived from an earlier revision is a fair estimate.
    std::uint64_t lineage() const { return m_lineage; }

    /// Whether `bytes` of every stored frame are as they were at `revision` of `lineage`, but for the newest frame,
    /// which may be replaced at any time: since then frames have only been added, or rewritten by `modify` with other
    /// bytes. What was derived from those bytes then still holds. False, to be safe, once that is too far back.
    bool keepsBytes(eByteRange bytes, std::uint64_t lineage, std::uint64_t revision) const;

    /// Takes a live frame. One that repeats the newest frame's stamp is dropped, and false is returned. Without `keep`
    /// it replaces the newest frame, so that displays stay live while the log does not grow.
    bool add(const eLogFrame& frame, bool keep);

    void append(const eLogFrame& frame);
    void append(const eFrameStore& other);
    /// The same, taking over the blocks of `other` where they line up with these (`leaveRoom`), and copying the rest.
    void append(eFrameStore&& other);
    /// Leaves an empty store room for `lead` frames before its first, so that its blocks line up with those of a
    /// store of `lead` more frames.
    void leaveRoom(std::size_t lead);
    /// What `leaveRoom` would line another store up with this one.
    std::size_t tailOffset() const { return (m_skipped + m_size) % kBlockFrames; }
    /// Whether appending this store to one whose `tailOffset` is `lead` takes its blocks over.
    bool linesUpAfter(std::size_t lead) const { return empty() || m_skipped == lead % kBlockFrames; }

    /// Takes over the frames and the firmware version of `other`.
    void replaceWith(eFrameStore&& other);

    /// For writing a result back into a frame, which must exist.
    eLogFrame& modify(std::size_t index);
    /// The same for a result that goes into `bytes` of the payload and nowhere else, so that what was derived from the
    /// other bytes stays valid.
    eLogFrame& modify(std::size_t index, eByteRange bytes);

    /// Keeps only the frames from `first` on, `count` at the most.
    void crop(std::size_t first, std::size_t count);
    void clear();

    /// Lets a reader fill frames in place: room for at least one frame, of which `commit` appends the first `count`.
    std::span<eLogFrame> spareRoom();
    void commit(std::size_t count) { m_size += count; }

    /// The firmware whose log map lays the frames out, times 1000; 0 while that is not known.
    int firmwareVersion = 0;

private:
    static constexpr std::size_t kBlockFrames = 1024;
    static constexpr eLogFrame kEmptyFrame{};

    using eBlock = std::array<eLogFrame, kBlockFrames>;

    const eLogFrame& frameAt(std::size_t index) const
    {
        return (*m_blocks[(m_skipped + index) / kBlockFrames])[(m_skipped + index) % kBlockFrames];
    }

    /// Copies the frame's block first while a snapshot shares it.
    eLogFrame& slot(std::size_t index);

    /// Empty, or a copy of `copied`.
    static std::shared_ptr<eBlock> newBlock(const eBlock* copied = nullptr);
    static std::uint64_t newLineage();

    /// For a change of any byte of any stored frame.
    void rewriteAll();

    std::size_t leftInBlock(std::size_t index) const { return kBlockFrames - (m_skipped + index) % kBlockFrames; }

    std::vector<std::shared_ptr<eBlock>> m_blocks;
    /// Frames at the start of the first block that a crop has removed.
    std::size_t m_skipped = 0;
    std::size_t m_size = 0;
    std::uint64_t m_revision = 0;
    /// The revisions after `from`, up to the next one's or the current revision, each made by rewriting `bytes` of a
    /// frame.
    struct eRewrite {
        std::uint64_t from = 0;
        eByteRange bytes;
    };
    /// The latest, oldest first; none since any other change.
    std::vector<eRewrite> m_rewrites;
    /// Unique among all stores, so that a store moved in for another is not taken for it.
    std::uint64_t m_lineage = newLineage();
};

/// The log that the link records into and that every live window shows.
extern eFrameStore g_frameStore;
