#pragma once

#include "Platform/Paths.h"
#include "UI/Widgets/Theme.h"
#include "support/Ratio.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// The program as a user starts it, measured from outside, for the benchmarks of the whole program.

namespace benchProgram {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A program that runs for as long as the object lives. Its standard input is a pipe that `say` writes to.
class eRunningProgram {
public:
    eRunningProgram(const wxString& relativePath, std::vector<std::string> words)
    {
        words.insert(words.begin(), (programFolder() + '/' + relativePath).utf8_string());
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int input[2];
        if (pipe2(input, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for " + words[0]);
        m_input = input[1];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawn(&m_id, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        if (error != 0) {
            close(m_input);
            throw std::runtime_error("cannot start " + words[0]);
        }
    }

    ~eRunningProgram()
    {
        close(m_input);
        kill(m_id, SIGTERM);
        waitpid(m_id, nullptr, 0);
    }

    eRunningProgram(const eRunningProgram&) = delete;
    eRunningProgram& operator=(const eRunningProgram&) = delete;

    void say(const std::string& line) const
    {
        const std::string text = line + '\n';
        if (write(m_input, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("the program does not listen");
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
    int m_input = -1;
};

inline void waitFor(const std::function<bool()>& condition)
{
    const auto end = Clock::now() + 30s;
    while (!condition()) {
        if (Clock::now() > end)
            throw std::runtime_error("the program did not get there");
        std::this_thread::sleep_for(1ms);
    }
}

/// Of a program that starts with no settings.
inline wxColour desktopColour()
{
    g_darkMode = eAppConfig().isDarkMode;
    return themeColour(eTone::Desktop);
}

inline bool isDesktopPainted()
{
    GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), 700, 300, 1, 1);
    const guint8* rgb = gdk_pixbuf_read_pixels(pixel);
    const bool isPainted = wxColour(rgb[0], rgb[1], rgb[2]) == desktopColour();
    g_object_unref(pixel);
    return isPainted;
}

/// A new user's program, connected to a simulated engine that idles: the simulator's own throttle blips would make
/// the figure depend on when a round falls. Each has a home folder of its own: one program's saved desktops must not
/// become the next one's.
class eConnectedProgram {
public:
    /// With `furnished`, the simulator brings the shipped desktops, as `./dev run` has it; `extraWindows`, lines of
    /// the desktops file, join them.
    explicit eConnectedProgram(bool furnished, const std::string& extraWindows = {})
    {
        if (!mkdtemp(m_home.data()))
            throw std::runtime_error("no home folder for the program");
        const std::string ownHome = wxGetHomeDir().utf8_string();
        const wxString port = wxString::FromUTF8(m_home) + "/ecu";
        setenv("HOME", m_home.c_str(), 1);
        wxSetEnv("QYX_PORT", port);
        std::vector<std::string> words{"--register", "--link", port.utf8_string()};
        if (furnished)
            words.emplace_back("--furnish");
        m_ecu.emplace("../bin/ecusim", words);
        m_ecu->say("pedal 0");
        waitFor([&] { return wxFileName::Exists(port); });
        if (!extraWindows.empty())
            addWindows(extraWindows);
        m_program.emplace("../bin/qyx", std::vector<std::string>{"-glorn"});
        setenv("HOME", ownHome.c_str(), 1);
        waitFor([] { return wxShell("xdotool search --name Simulator..FW >/dev/null"); });
        restPointer();
    }

    ~eConnectedProgram()
    {
        m_program.reset();
        m_ecu.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }

    eConnectedProgram(const eConnectedProgram&) = delete;
    eConnectedProgram& operator=(const eConnectedProgram&) = delete;

    /// Processor seconds a second, over rounds long enough that the best of them is not one quiet second. Each step of
    /// `pedal` is held for a share of the round.
    void measure(benchmark::State& state, std::span<const int> pedal = {}) const
    {
        // The engine settles back to idle after a sweep.
        constexpr auto kSettling = 3s;
        if (pedal.empty() && std::exchange(m_isSwept, false)) {
            m_ecu->say("pedal 0");
            std::this_thread::sleep_for(kSettling);
        }
        // Until the table's trail is as long as it gets and every window has followed a whole sweep.
        constexpr int kWarmingSweeps = 2;
        if (!pedal.empty() && !std::exchange(m_isSwept, true)) {
            for (int sweep = 0; sweep < kWarmingSweeps; ++sweep)
                runPedal(pedal);
        }
        const double before = m_program->processorSeconds();
        for ([[maybe_unused]] auto iteration : state) {
            if (pedal.empty())
                std::this_thread::sleep_for(kRound);
            runPedal(pedal);
        }
        setCost(state, (m_program->processorSeconds() - before) /
                           (static_cast<double>(state.iterations()) * std::chrono::duration<double>(kRound).count()));
    }

private:
    static constexpr auto kRound = std::chrono::seconds(4);

    /// Each step for a share of a round.
    void runPedal(std::span<const int> pedal) const
    {
        for (const int percent : pedal) {
            m_ecu->say("pedal " + std::to_string(percent));
            std::this_thread::sleep_for(kRound / pedal.size());
        }
    }

    /// On the status bar, where a hand at rest leaves it. Over the log graph, where the screen starts it, the
    /// graph's cursor would take the windows off the live values onto a frame of the past.
    static void restPointer()
    {
        const wxSize screen = wxGetDisplaySize();
        wxShell(wxString::Format("xdotool mousemove %d %d", screen.x / 2, screen.y - 8));
    }

    /// Into the furnished desktops file, which the simulator has written by the time its link is there.
    void addWindows(const std::string& lines) const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_home)) {
            if (entry.path().filename() != "desktops.xml")
                continue;
            wxFile file(entry.path().string());
            wxString text;
            if (!file.ReadAll(&text) || !text.Replace("</windows>", wxString::FromUTF8(lines) + "</windows>"))
                break;
            file.Close();
            if (!wxFile(entry.path().string(), wxFile::write).Write(text))
                break;
            return;
        }
        throw std::runtime_error("no shipped desktops to add windows to");
    }

    std::string m_home = (std::filesystem::temp_directory_path() / "qyx-bench-XXXXXX").string();
    std::optional<eRunningProgram> m_ecu;
    std::optional<eRunningProgram> m_program;
    mutable bool m_isSwept = false;
};

/// The share of the screen that shows the bare desktop.
inline double bareDesktopShare()
{
    GdkWindow* root = gdk_get_default_root_window();
    GdkPixbuf* picture =
        gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    const int width = gdk_pixbuf_get_width(picture);
    const int height = gdk_pixbuf_get_height(picture);
    const int stride = gdk_pixbuf_get_rowstride(picture);
    const int step = gdk_pixbuf_get_n_channels(picture);
    const guint8* pixels = gdk_pixbuf_read_pixels(picture);
    const wxColour desktop = desktopColour();
    int bare = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const guint8* rgb = pixels + y * stride + x * step;
            bare += wxColour(rgb[0], rgb[1], rgb[2]) == desktop;
        }
    }
    g_object_unref(picture);
    return static_cast<double>(bare) / (width * height);
}

/// The log graph draws 0.75 pixels a frame at its first zoom, 25 frames a second: in this time it fills 940 pixels,
/// more than its shipped window is wide on a tuner's screen, and scrolls from then on.
inline constexpr auto kGraphFilled = 50s;

/// The program with the shipped desktops, and `extraWindows` on them, once it has run long enough for its log graph
/// to scroll. There is one in each benchmark program, which all its benchmarks share: starting takes long.
inline const eConnectedProgram& furnishedProgram(const std::string& extraWindows = {})
{
    static const auto running = [&] {
        auto started = std::make_unique<eConnectedProgram>(true, extraWindows);
        std::this_thread::sleep_for(kGraphFilled);
        // The windows cover the whole desktop; a program that ignored them would be measured idle.
        if (bareDesktopShare() > 0.02)
            throw std::runtime_error("the shipped desktops are not shown");
        return started;
    }();
    return *running;
}

/// Steps of the pedal in a sweep: each is a transient that every trace and gauge follows, and the one to full load
/// reaches the limiter.
inline constexpr std::array kSweep{30, 100, 10, 60};

} // namespace benchProgram
