#pragma once

#include <wx/timer.h>

class eChildrenManager;

/// The tick that drives the live windows.
class eChildrenManagerTimer : private wxTimer {
public:
    explicit eChildrenManagerTimer(eChildrenManager& manager) : m_manager(manager) {}

    /// Does nothing while it runs.
    void start();
    void stop() { Stop(); }
    /// Counts a tick; true for the slow ones, when every live window is updated.
    bool countTick() { return ++m_tick % kTicksPerSlowUpdate == 0; }

private:
    static constexpr int kTickMs = 47;
    static constexpr unsigned kTicksPerSlowUpdate = 3;

    void Notify() override;

    eChildrenManager& m_manager;
    unsigned m_tick = 0;
};
