/*
 * Runs metacity as a child process for as long as the object lives, and clicks title bars through
 * simulated mouse input. Construction returns once the manager has announced itself on the display
 * or ten seconds have passed; destruction ends the process and waits for it.
 */
#include "support/gui/WindowManager.h"

#include "support/gui/Input.h"
#include "support/gui/Waiting.h"

#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A window manager that follows the EWMH standard sets this property on the root window. One item
// must come back, because the call also succeeds when the property does not exist.
bool isManaged()
{
    Display* display = gdk_x11_get_default_xdisplay();
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                          &type, &format, &count, &left, &data) == Success &&
                       count == 1;
    if (data)
        XFree(data);
    return found;
}

} // namespace

eWindowManager::eWindowManager()
{
    m_process = fork();
    if (m_process == 0) {
        // Has the kernel end metacity when the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execlp("metacity", "metacity", "--replace", "--sm-disable", "--no-composite", nullptr);
        // Reached only when metacity could not be started. `_exit` skips the exit handlers and
        // buffers copied from the parent.
        _exit(EXIT_FAILURE);
    }
    if (!waitUntil(isManaged, std::chrono::seconds(10)))
        ADD_FAILURE() << "metacity did not start (it is in packages.txt)";
    settle();
}

eWindowManager::~eWindowManager()
{
    if (m_process > 0) {
        kill(m_process, SIGTERM);
        // Collects the child, which would otherwise remain as a zombie.
        waitpid(m_process, nullptr, 0);
    }
    settle();
}

// Works out the box's position from the frame. With a bar 30 pixels high on a frame at (100, 50)
// that is 400 wide, the click lands at (483, 65).
void eWindowManager::clickCloseBox(wxTopLevelWindow& window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
    ASSERT_NE(gdkWindow, nullptr);
    GdkRectangle frame{};
    int titleBar = 0;
    // A loaded window manager can take a moment to frame a window that has just come up.
    const auto isFramed = [&] {
        gdk_window_get_frame_extents(gdkWindow, &frame);
        int x = 0;
        int y = 0;
        gdk_window_get_origin(gdkWindow, &x, &y);
        // The content starts below the title bar, so the difference is the bar's height. It stays
        // zero until the window is framed.
        titleBar = y - frame.y;
        return titleBar > 0;
    };
    ASSERT_TRUE(waitUntil(isFramed, std::chrono::seconds(10))) << "the window has no title bar";
    // The close box is the last one on the right of the title bar, about as wide as the bar is high.
    const wxPoint box(frame.x + frame.width - titleBar / 2 - 2, frame.y + titleBar / 2);
    moveMouse(window, box - window.ClientToScreen({0, 0}));
    mouseDown();
    mouseUp();
}
