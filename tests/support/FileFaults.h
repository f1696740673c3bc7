#pragma once

#include "Platform/FileFaults.h"

#include <wx/string.h>

#include <atomic>
#include <functional>
#include <thread>

/// Makes file operations fail while it lives.
class eFileFault {
public:
    /// Only the nth operation, counted from 1.
    explicit eFileFault(int nth);
    /// Every operation of one kind.
    explicit eFileFault(eFileOperation kind);
    ~eFileFault();

    bool happened() const { return m_happened; }

private:
    std::atomic<bool> m_happened = false;
};

/// Holds the file operations of other threads than its own until `release`, or its end; with `from`, those from the
/// first of that kind on.
class eHeldFiles {
public:
    eHeldFiles();
    explicit eHeldFiles(eFileOperation from);
    ~eHeldFiles();
    eHeldFiles(const eHeldFiles&) = delete;
    eHeldFiles& operator=(const eHeldFiles&) = delete;

    void release();

private:
    std::atomic<bool> m_isReleased = false;
    std::thread::id m_owner = std::this_thread::get_id();
};

/// Runs `save` with its first file operation failing, then its second, and so on until a run meets no fault. Each run
/// starts from what `path` holds now (or from no file). Expects every fault to be reported (`save` returns false), to
/// leave the old or the new file whole, and to leave nothing else in its folder. The new file remains.
void expectSafeSave(const wxString& path, const std::function<bool()>& save);

/// Runs `save` in a child process that is killed at its first file operation, then at its second, and so on until a
/// child finishes. After each kill `path` holds the old file, unchanged, or one that `opens` accepts; and no file is
/// left where there was none before, except unfinished temporaries. Returns how many kills there were.
int expectSaveSurvivesKills(const wxString& path, const std::function<bool()>& save,
                            const std::function<bool(const wxString&)>& opens);
