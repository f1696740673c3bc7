#include "Application/Tables/AutotunePass.h"

#include <mutex>

namespace {
std::mutex g_hookMutex;
std::function<void()> g_startHook;
} // namespace

eAutotunePass::eAutotunePass(eAutotuneJob job, const eFrameStore& log)
    : m_job(std::move(job)),
      m_frames(log.snapshot()),
      m_lineage(log.lineage()),
      m_frameCount(log.size()),
      m_newest(log.newest())
{
    m_thread = std::thread([this] { run(); });
}

eAutotunePass::~eAutotunePass()
{
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void eAutotunePass::setStartHook(std::function<void()> hook)
{
    const std::scoped_lock lock(g_hookMutex);
    g_startHook = std::move(hook);
}

void eAutotunePass::run()
{
    std::function<void()> hook;
    {
        const std::scoped_lock lock(g_hookMutex);
        hook = g_startHook;
    }
    if (hook)
        hook();
    m_outcome = eAutotune::compute(m_job, m_frames, [this](double share) {
        m_progress = share;
        return !m_isCancelled;
    });
    // Before the verdicts are written, or each block that the snapshot shares would be copied; and here, not on the
    // GUI thread, which may hold the only other owner of hours of frames.
    m_frames = eFrameStore();
    m_progress = 1;
    m_isDone = true;
}

bool eAutotunePass::finish(eAutotune& autotune, eFrameStore& log)
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_isCancelled || !m_outcome)
        return false;
    if (m_job.channels.verdict && log.lineage() == m_lineage && log.size() >= m_frameCount) {
        // Replaced by a live frame meanwhile, the newest keeps what the ECU sent, as it would have after a run before.
        if (m_frameCount > 0 && log[m_frameCount - 1] != m_newest)
            m_outcome->verdicts.pop_back();
        writeAutotuneVerdicts(log, *m_job.channels.verdict, m_outcome->verdicts);
    }
    autotune.take(m_job, *std::move(m_outcome));
    m_outcome.reset();
    return true;
}
