#pragma once

#include "support/TempHome.h"

#include <memory>
#include <optional>

class wxEventLoop;
class wxEventLoopActivator;

/// In logical pixels.
struct eScreenSize {
    int width = 1600;
    int height = 1000;
};

/// An X server of this process's own, with the toolkit running on it. Made once, by main().
///
/// QYX_TEST_DARK=1 selects the dark theme, GDK_SCALE=2 a screen of double resolution and QYX_TEST_LANGUAGE=4 the UI
/// language of that index (4 German, 6 Japanese).
class eTestDisplay {
public:
    explicit eTestDisplay(eScreenSize screen = {});
    ~eTestDisplay();
    eTestDisplay(const eTestDisplay&) = delete;
    eTestDisplay& operator=(const eTestDisplay&) = delete;

    static bool isDark();
    /// Nothing leaves the language to the test.
    static std::optional<int> language();

private:
    eTempHome m_home;
    std::unique_ptr<wxEventLoop> m_loop;
    std::unique_ptr<wxEventLoopActivator> m_activator;
};
