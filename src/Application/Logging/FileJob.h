#pragma once

#include <wx/string.h>

#include <atomic>
#include <thread>
#include <utility>

/// What the windows see of work on a file that runs on a thread of its own, so that they and the link go on meanwhile:
/// how far it has come, and a way to stop it. Use it on one thread.
class eFileJob {
public:
    eFileJob(const eFileJob&) = delete;
    eFileJob& operator=(const eFileJob&) = delete;

    const wxString& path() const { return m_path; }
    /// From 0 to 1.
    double progress() const { return m_progress; }
    bool isDone() const { return m_isDone; }

    /// The work stops when it next asks `goOn`.
    void cancel() { m_isCancelled = true; }
    bool isCancelled() const { return m_isCancelled; }

protected:
    explicit eFileJob(const wxString& path) : m_path(path) {}
    /// Waits for the end; a job that would rather stop cancels first.
    ~eFileJob() { wait(); }

    /// Runs `work(path)` on a thread of its own, after the work started before has ended; only once it returns is the
    /// job done.
    template <class Work>
    void start(Work work)
    {
        wait();
        m_isDone = false;
        // Its own copy: a wxString caches its conversions, so two threads must not read one.
        m_thread = std::thread([this, copy = wxString(m_path.wc_str()), work = std::move(work)]() mutable {
            work(std::as_const(copy));
            m_progress = 1;
            m_isDone = true;
        });
    }
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    /// For the work: notes how far it has come, and answers whether to go on.
    bool goOn(double progress)
    {
        m_progress = progress;
        return !m_isCancelled;
    }

private:
    wxString m_path;
    std::atomic<double> m_progress = 0;
    std::atomic<bool> m_isCancelled = false;
    std::atomic<bool> m_isDone = false;
    std::thread m_thread;
};

/// A job whose work answers a `Result`.
template <class Result>
class eFileJobOf : public eFileJob {
public:
    /// Waits for the end.
    const Result& result()
    {
        wait();
        return m_result;
    }

protected:
    using eFileJob::eFileJob;
    /// The result must outlive the thread that writes it.
    ~eFileJobOf() { wait(); }

    /// `work(path)` answers the result, which is in place before the job is done.
    template <class Work>
    void startWith(Work work)
    {
        start([this, work = std::move(work)](const wxString& path) mutable { m_result = work(path); });
    }
    /// Once the work has ended, or on its thread.
    Result& ownResult() { return m_result; }

private:
    Result m_result;
};
