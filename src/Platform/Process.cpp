/*
 * Starts programs through posix_spawn and turns an error number into a message for the user. A
 * restart takes the same path, with this program's own file as the one to start. Nothing here
 * waits for the child or keeps its process id.
 */
#include "Platform/Process.h"

#include "Platform/Files.h"
#include "Platform/Paths.h"
#include "Platform/Wording.h"

#include <wx/log.h>

#include <string>

#include <pthread.h>
#include <spawn.h>
#include <unistd.h>

eStatus startProcess(const wxString& program, const std::vector<wxString>& arguments, const wxString& folder)
{
    std::vector<std::string> words{nativePath(program)};
    for (const wxString& argument : arguments)
        words.push_back(nativePath(argument));
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // The pointers lead into the strings of words, so words must be complete by now: adding one
    // later could move them all.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // Unlike wxExecute, posix_spawn reports a program that cannot be run.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int error = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The actions run in the child before the program is loaded, so a relative program path is
    // looked up from the new folder.
    if (error == 0 && !folder.empty())
        error = posix_spawn_file_actions_addchdir_np(&actions, nativePath(folder).c_str());
    pid_t child = 0;
    if (error == 0)
        error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0)
        return eStatus::failure(formatPlatformText(ePlatformText::ProgramNotStarted, program, wxSysErrorMsgStr(error)));
    return {};
}

eStatus startNewInstance(const std::vector<wxString>& arguments, const wxString& folder)
{
    wxString program = programPath();
    // The kernel's mark on a program whose file an update has replaced.
    if (wxString replaced; program.EndsWith(" (deleted)", &replaced))
        program = replaced;
    return startProcess(program, arguments, folder);
}

void setThreadName(const char* name)
{
    constexpr std::size_t kMaxLength = 15;
    // Linux refuses a longer name outright, so it is cut: "abcdefghijklmnopqr" becomes
    // "abcdefghijklmno".
    pthread_setname_np(pthread_self(), std::string(name).substr(0, kMaxLength).c_str());
}
