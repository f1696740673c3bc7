#pragma once

#include <wx/toplevel.h>

#include <sys/types.h>

/// A real window manager on the test's display while it lives, for what only one does: title bars with close boxes,
/// Alt+F4 and the stacking of floating windows.
class eWindowManager {
public:
    eWindowManager();
    ~eWindowManager();
    eWindowManager(const eWindowManager&) = delete;
    eWindowManager& operator=(const eWindowManager&) = delete;

    /// Clicks the close box in the window's title bar, as a user does.
    static void clickCloseBox(wxTopLevelWindow& window);

private:
    pid_t m_process = -1;
};
