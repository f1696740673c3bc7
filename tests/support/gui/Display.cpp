/*
 * Starts an X server for this process and brings wxWidgets and GTK up on it. The constructor's
 * order matters: server and environment come first, because the toolkit reads them as it starts,
 * then the application object, the event loop, and last the GTK settings, theme and language. The
 * destructor drops the icons and the loop before it shuts the toolkit down.
 */
#include "support/gui/Display.h"

#include "Common/Texts.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

/// Leaves starting the program to the tests that want it.
class eTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

/// Returns the display's name once the server accepts clients. The server ends with this process.
std::string startServer(eScreenSize size)
{
    // The screen grows with the scale, so its logical size stays the same: 1600 by 1000 at
    // GDK_SCALE=2 asks for 3200x2000x24. Zero, a negative number or text without a number counts
    // as 1.
    const char* scaleText = std::getenv("GDK_SCALE");
    const int scale = scaleText ? std::max(1, std::atoi(scaleText)) : 1;
    const std::string screen = std::to_string(size.width * scale) + 'x' + std::to_string(size.height * scale) + "x24";

    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    const std::string writeEnd = std::to_string(ends[1]);
    if (fork() == 0) {
        // The request outlasts execlp(), so the server gets SIGTERM when the thread that forked it
        // ends, even after a crash.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        // "-r": a key that a slow test holds down must not repeat.
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", screen.c_str(), "-dpi", "96",
               "-nolisten", "tcp", "-noreset", "-r", nullptr);
        _exit(EXIT_FAILURE);
    }
    // While the parent holds a write end, read() sees no end of file, and the loop would wait
    // forever if Xvfb exits without a number.
    close(ends[1]);
    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(ends[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    return ':' + number;
}

void failOnAssertion(const wxString& file, int line, const wxString&, const wxString& condition, const wxString& text)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line) << "wx assertion: " << condition.utf8_str() << ' ' << text.utf8_str();
}

} // namespace

eTestDisplay::eTestDisplay(eScreenSize screen)
{
    setenv("DISPLAY", startServer(screen).c_str(), 1);
    // Keeps the tests away from the desktop session of whoever runs them.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    prepareToolkit();

    wxApp::SetInstance(new eTestApp);
    static char name[] = "qyx";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    if (!wxEntryStart(count, arguments) || !wxTheApp->CallOnInit())
        throw std::runtime_error("the toolkit did not start");
    // Closing a test's last window must not end the event loop.
    wxTheApp->SetExitOnFrameDelete(false);
    wxSetAssertHandler(failOnAssertion);
    // SetActiveTarget() hands back the previous target, which then belongs to the caller.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);
    wxImage::AddHandler(new wxPNGHandler);

    m_loop = std::make_unique<wxEventLoop>();
    m_activator = std::make_unique<wxEventLoopActivator>(m_loop.get());
    // Two clicks make a double click only when a test asks for one.
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, "gtk-cursor-blink", FALSE,
                 "gtk-double-click-time", 0, nullptr);
    applyTheme(isDark());
    setUiLanguage(language().value_or(kLanguageEnglish));
}

eTestDisplay::~eTestDisplay()
{
    g_iconRegistry.clear();
    // The activator makes the earlier loop active again, so it goes before the loop it refers to.
    m_activator.reset();
    m_loop.reset();
    wxEntryCleanup();
}

std::optional<int> eTestDisplay::language()
{
    const char* value = std::getenv("QYX_TEST_LANGUAGE");
    // Empty counts as unset, and text without a number gives index 0.
    return value && *value ? std::optional(std::atoi(value)) : std::nullopt;
}

bool eTestDisplay::isDark()
{
    const char* value = std::getenv("QYX_TEST_DARK");
    return value && *value && *value != '0';
}
