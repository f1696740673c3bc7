#include "Application/Logging/FrameStore.h"

#include "Platform/PageAllocator.h"

#include <atomic>
#include <utility>

eFrameStore g_frameStore;

namespace {

/// Rewrites of other bytes than the last are rare, and a reader that has missed more of them starts again.
constexpr std::size_t kKeptRewrites = 16;

bool overlap(eByteRange a, eByteRange b)
{
    return !a.empty() && !b.empty() && a.start < b.end() && b.start < a.end();
}

} // namespace

std::shared_ptr<eFrameStore::eBlock> eFrameStore::newBlock(const eBlock* copied)
{
    // A store is often filled on a reader's thread and let go on the GUI thread; the heap would keep its blocks.
    const ePageAllocator<eBlock> pages;
    return copied ? std::allocate_shared<eBlock>(pages, *copied) : std::allocate_shared<eBlock>(pages);
}

std::uint64_t eFrameStore::newLineage()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

eFrameStore eFrameStore::snapshot() const
{
    eFrameStore copy;
    copy.m_blocks = m_blocks;
    copy.m_skipped = m_skipped;
    copy.m_size = m_size;
    copy.m_revision = m_revision;
    copy.m_rewrites = m_rewrites;
    copy.m_lineage = m_lineage;
    copy.firmwareVersion = firmwareVersion;
    return copy;
}

eLogFrame& eFrameStore::slot(std::size_t index)
{
    std::shared_ptr<eBlock>& block = m_blocks[(m_skipped + index) / kBlockFrames];
    if (block.use_count() > 1)
        block = newBlock(block.get());
#if !defined(__SANITIZE_THREAD__) // which sees no fences, and refuses to build one
    else
        // A snapshot read on another thread may have just let go of the block: its reads come before this write.
        std::atomic_thread_fence(std::memory_order_acquire);
#endif
    return (*block)[(m_skipped + index) % kBlockFrames];
}

bool eFrameStore::add(const eLogFrame& frame, bool keep)
{
    if (!empty() && frame.stamp() == newest().stamp())
        return false;
    if (keep || empty())
        append(frame);
    else
        slot(m_size - 1) = frame;
    return true;
}

void eFrameStore::append(const eLogFrame& frame)
{
    spareRoom().front() = frame;
    commit(1);
}

void eFrameStore::append(const eFrameStore& other)
{
    other.forEachRun(0, other.size(), [this](std::span<const eLogFrame> run) {
        while (!run.empty()) {
            const std::span<eLogFrame> room = spareRoom();
            const std::size_t count = std::min(room.size(), run.size());
            std::copy_n(run.begin(), count, room.begin());
            commit(count);
            run = run.subspan(count);
        }
    });
}

void eFrameStore::append(eFrameStore&& other)
{
    // Up to the end of this store's last block; from there on the blocks line up, or never will.
    const std::size_t head = std::min(other.size(), tailOffset() == 0 ? 0 : kBlockFrames - tailOffset());
    const std::size_t aligned = other.m_skipped + head;
    if ((tailOffset() + head) % kBlockFrames != 0 || aligned % kBlockFrames != 0) {
        append(std::as_const(other));
        return;
    }
    eFrameStore first;
    first.m_blocks = other.m_blocks;
    first.m_skipped = other.m_skipped;
    first.m_size = head;
    append(std::as_const(first));
    m_blocks.resize((m_skipped + m_size + kBlockFrames - 1) / kBlockFrames);
    m_blocks.insert(m_blocks.end(), std::make_move_iterator(other.m_blocks.begin() + aligned / kBlockFrames),
                    std::make_move_iterator(other.m_blocks.end()));
    m_size += other.m_size - head;
    other.clear();
}

void eFrameStore::leaveRoom(std::size_t lead)
{
    clear();
    m_skipped = lead % kBlockFrames;
    if (m_skipped > 0)
        m_blocks.push_back(newBlock());
}

void eFrameStore::replaceWith(eFrameStore&& other)
{
    m_blocks = std::exchange(other.m_blocks, {});
    m_skipped = std::exchange(other.m_skipped, 0);
    m_size = std::exchange(other.m_size, 0);
    firmwareVersion = other.firmwareVersion;
    rewriteAll();
    m_lineage = newLineage();
}

void eFrameStore::rewriteAll()
{
    ++m_revision;
    m_rewrites.clear();
}

bool eFrameStore::keepsBytes(eByteRange bytes, std::uint64_t lineage, std::uint64_t revision) const
{
    if (lineage != m_lineage || revision > m_revision)
        return false;
    std::uint64_t reached = m_revision;
    for (auto rewrite = m_rewrites.rbegin(); rewrite != m_rewrites.rend() && reached > revision; ++rewrite) {
        if (overlap(rewrite->bytes, bytes))
            return false;
        reached = rewrite->from;
    }
    return reached <= revision;
}

eLogFrame& eFrameStore::modify(std::size_t index)
{
    rewriteAll();
    return slot(index);
}

eLogFrame& eFrameStore::modify(std::size_t index, eByteRange bytes)
{
    // A pass over the log that writes one channel makes one entry.
    if (m_rewrites.empty() || m_rewrites.back().bytes != bytes) {
        if (m_rewrites.size() == kKeptRewrites)
            m_rewrites.erase(m_rewrites.begin());
        m_rewrites.push_back({m_revision, bytes});
    }
    ++m_revision;
    return slot(index);
}

void eFrameStore::crop(std::size_t first, std::size_t count)
{
    first = std::min(first, m_size);
    m_size = std::min(count, m_size - first);

    const std::size_t start = m_skipped + first;
    m_blocks.erase(m_blocks.begin(), m_blocks.begin() + static_cast<std::ptrdiff_t>(start / kBlockFrames));
    m_skipped = m_size > 0 ? start % kBlockFrames : 0;
    m_blocks.resize((m_skipped + m_size + kBlockFrames - 1) / kBlockFrames);
    rewriteAll();
    m_lineage = newLineage();
}

void eFrameStore::clear()
{
    crop(0, 0);
}

std::span<eLogFrame> eFrameStore::spareRoom()
{
    if (m_skipped + m_size == m_blocks.size() * kBlockFrames)
        m_blocks.push_back(newBlock());
    return {&slot(m_size), leftInBlock(m_size)};
}
