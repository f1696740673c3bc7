#include "Platform/Paths.h"
#include "UI/Widgets/Theme.h"
#include "support/Ratio.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A program that runs for as long as the object lives.
class eRunningProgram {
public:
    eRunningProgram(const wxString& relativePath, std::vector<std::string> words)
    {
        words.insert(words.begin(), (programFolder() + '/' + relativePath).utf8_string());
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawn(&m_id, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::runtime_error("cannot start " + words[0]);
    }

    ~eRunningProgram()
    {
        kill(m_id, SIGTERM);
        waitpid(m_id, nullptr, 0);
    }

    double processorSeconds() const
    {
        clockid_t clock = 0;
        timespec time{};
        clock_getcpuclockid(m_id, &clock);
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

private:
    pid_t m_id = 0;
};

void waitFor(const std::function<bool()>& condition)
{
    const auto end = Clock::now() + 30s;
    while (!condition()) {
        if (Clock::now() > end)
            throw std::runtime_error("the program did not get there");
        std::this_thread::sleep_for(1ms);
    }
}

/// Of a program that starts with no settings.
wxColour desktopColour()
{
    g_darkMode = eAppConfig().isDarkMode;
    return themeColour(eTone::Desktop);
}

bool isDesktopPainted()
{
    GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), 700, 300, 1, 1);
    const guint8* rgb = gdk_pixbuf_read_pixels(pixel);
    const bool isPainted = wxColour(rgb[0], rgb[1], rgb[2]) == desktopColour();
    g_object_unref(pixel);
    return isPainted;
}

void measureFirstPaint(benchmark::State& state, const wxString& program, const wxString& argument)
{
    wxSetEnv("QYX_PORT", wxGetHomeDir() + "/nothing");
    std::chrono::duration<double> total{};
    for ([[maybe_unused]] auto iteration : state) {
        waitFor([] { return !isDesktopPainted(); });
        const auto start = Clock::now();
        const eRunningProgram running(program, {argument.utf8_string()});
        waitFor(isDesktopPainted);
        total += Clock::now() - start;
    }
    setCost(state, total.count() / static_cast<double>(state.iterations()));
}

const eRatioBenchmark kStart(
    "start_to_first_paint", 3, [](benchmark::State& state) { measureFirstPaint(state, "../bin/qyx", "-glorn"); },
    [](benchmark::State& state) {
        measureFirstPaint(state, "empty_frame", desktopColour().GetAsString(wxC2S_HTML_SYNTAX));
    });

/// Processor seconds in a second of live data from an idling engine.
void measureConnectedLoad(benchmark::State& state, std::chrono::milliseconds settling)
{
    const wxString port = wxGetHomeDir() + "/ecu";
    wxSetEnv("QYX_PORT", port);
    const eRunningProgram ecu("../bin/ecusim", {"--register", "--link", port.utf8_string()});
    waitFor([&] { return wxFileName::Exists(port); });
    const eRunningProgram program("../bin/qyx", {"-glorn"});
    waitFor([] { return wxShell("xdotool search --name Simulator..FW >/dev/null"); });
    std::this_thread::sleep_for(settling);

    const double before = program.processorSeconds();
    for ([[maybe_unused]] auto iteration : state)
        std::this_thread::sleep_for(1s);
    setCost(state, (program.processorSeconds() - before) / static_cast<double>(state.iterations()));
}

/// With no window open.
const eRatioBenchmark kIdle(
    "idle_connected_processor_share", 0.02, [](benchmark::State& state) { measureConnectedLoad(state, 500ms); },
    fixedCost(1));

/// The desktops that a new user starts with: gauges, the tune display, a log graph and a value list.
class eShippedDesktops {
public:
    eShippedDesktops() : m_path(wxGetHomeDir() + "/Documents/QYX_GLORN_V3/Default/desktops.xml")
    {
        wxFileName::Mkdir(wxFileName(m_path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        if (!wxCopyFile(dataPath("Desktops/Tuning.qyxglayout"), m_path))
            throw std::runtime_error("cannot copy the shipped desktops");
    }
    ~eShippedDesktops() { wxRemoveFile(m_path); }
    eShippedDesktops(const eShippedDesktops&) = delete;
    eShippedDesktops& operator=(const eShippedDesktops&) = delete;

private:
    wxString m_path;
};

const eRatioBenchmark kShippedDesktop(
    "shipped_desktop_connected_processor_share", 0.05,
    [](benchmark::State& state) {
        const eShippedDesktops desktops;
        // Until the log graph has filled its width and every window has been painted once.
        measureConnectedLoad(state, 3s);
    },
    fixedCost(1));

} // namespace
