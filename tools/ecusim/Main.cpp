/*
 * Runs the simulator as a console program: it reads the options, registers the device if asked,
 * opens the port and then obeys typed commands until a signal ends it. End signals arrive through
 * a file descriptor, so one `poll` can wait for them and for the keyboard, and `main` returns
 * normally with its destructors run. A failure after parsing travels as an exception to the
 * handler in `main`, which prints it and returns a failure code.
 */
#include "Platform/FileDescriptor.h"
#include "ecusim/Console.h"
#include "ecusim/Registration.h"
#include "ecusim/SimulatorPort.h"

#include <wx/cmdline.h>
#include <wx/init.h>
#include <wx/log.h>

#include <csignal>
#include <iostream>

#include <poll.h>
#include <sys/signalfd.h>

namespace {
const wxCmdLineEntryDesc kCommandLine[] = {
    {wxCMD_LINE_SWITCH, "h", "help", "show this text", wxCMD_LINE_VAL_NONE, wxCMD_LINE_OPTION_HELP},
    {wxCMD_LINE_OPTION, nullptr, "link", "the path to give the port; name it to the client in QYX_PORT",
     wxCMD_LINE_VAL_STRING, wxCMD_LINE_OPTION_MANDATORY},
    {wxCMD_LINE_OPTION, nullptr, "firmware", "a shipped version, such as 3073", wxCMD_LINE_VAL_NUMBER, 0},
    {wxCMD_LINE_SWITCH, nullptr, "fernlow", "be the older model", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_OPTION, nullptr, "password", "be locked with this password", wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_SWITCH, nullptr, "logging-only", "refuse everything but logging", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, nullptr, "register",
     "be known to the client as \"Simulator\": writes the register of devices below this user's home folder "
     "($HOME), so start the client with the same HOME",
     wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, nullptr, "furnish", "with --register: start with the shipped desktops", wxCMD_LINE_VAL_NONE, 0},
    wxCMD_LINE_DESC_END,
};

eSimulatorOptions optionsOf(const wxCmdLineParser& parser)
{
    eSimulatorOptions options;
    // Without the option the version stays 0, which stands for the newest one shipped.
    if (long version = 0; parser.Found("firmware", &version))
        options.firmwareVersion = static_cast<int>(version);
    options.isFernlow = parser.Found("fernlow");
    options.isLoggingOnly = parser.Found("logging-only");
    parser.Found("password", &options.password);
    return options;
}

/// Becomes readable when the program is told to end. Call it before any thread starts.
eFileDescriptor catchEndSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    // Unless blocked, the signals would take their default action and kill the process instead of
    // waiting in the descriptor. Threads inherit the mask of the thread that starts them, hence
    // the need to come first.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return eFileDescriptor(signalfd(-1, &signals, SFD_CLOEXEC));
}

/// Goes on after the end of the input, so that the simulator can run in the background.
void runConsole(eSimulatorPort& port, const eFileDescriptor& endSignals)
{
    // A timeout of -1 is used on these two, so the loop sleeps until one of them has something to
    // say.
    std::array<pollfd, 2> sources{{{endSignals.get(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}}};
    auto& [end, input] = sources;
    std::string line;
    while (end.revents == 0) {
        // An interrupted `poll` is tried again. When only the end signal has arrived, this leads
        // back to the loop's condition, which then fails.
        if (::poll(sources.data(), sources.size(), -1) <= 0 || input.revents == 0)
            continue;
        // Reading one byte past any stream buffer keeps `poll` truthful about what is still
        // waiting. At the end of the input the descriptor becomes -1, which `poll` skips;
        // otherwise it would report the closed input at once, over and over. A last line without a
        // line break is not run.
        if (char typed = 0; ::read(input.fd, &typed, 1) != 1)
            input.fd = -1;
        else if (typed != '\n')
            line += typed;
        else if (!runConsoleCommand(port, std::exchange(line, {})))
            std::cout << "Commands:\n" << kConsoleHelp << std::flush;
    }
}
} // namespace

int main(int argc, char** argv)
{
    const wxInitializer toolkit(argc, argv);
    wxLog::SetLogLevel(wxLOG_Warning);
    wxCmdLineParser parser(kCommandLine, argc, argv);
    // The parser returns a negative number after showing the help, which counts as success, and a
    // positive one for a faulty command line.
    if (const int problem = parser.Parse(); problem != 0)
        return problem < 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    wxString path;
    parser.Found("link", &path);

    try {
        const eFileDescriptor endSignals = catchEndSignals();
        // Before the port appears, which is the sign that a client may start.
        if (parser.Found("register")) {
            // A short-lived simulator is built just to learn the version that the port's own, made
            // from the same options, will report. If the definitions cannot be read it throws
            // here, before anything is registered.
            const eEcuVersionInfo version = eEcuSimulator(optionsOf(parser)).version;
            wxString registeredIn;
            if (const eStatus status = registerSimulator(version, parser.Found("furnish"), &registeredIn); !status)
                throw std::runtime_error(status.reason().utf8_string());
            std::cout << "Registered as \"Simulator\" in " << registeredIn.utf8_string() << std::endl;
        }
        eSimulatorPort port(path, optionsOf(parser));
        port->driver.blipsThrottle = true;
        port.setRealTime(true);
        std::cout << "Simulating an ECU at " << path.utf8_string() << std::endl;
        runConsole(port, endSignals);
    } catch (const std::exception& error) {
        std::cerr << "ecusim: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
