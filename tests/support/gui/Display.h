#pragma once

#include "support/TempHome.h"

#include <memory>

class wxEventLoop;
class wxEventLoopActivator;

/// An X server of this process's own, with the toolkit running on it. Made once, by main().
///
/// QYX_TEST_DARK=1 selects the dark theme and GDK_SCALE=2 a screen of double resolution.
class eTestDisplay {
public:
    eTestDisplay();
    ~eTestDisplay();
    eTestDisplay(const eTestDisplay&) = delete;
    eTestDisplay& operator=(const eTestDisplay&) = delete;

    static bool isDark();

private:
    eTempHome m_home;
    std::unique_ptr<wxEventLoop> m_loop;
    std::unique_ptr<wxEventLoopActivator> m_activator;
};
