#include "UI/Shell/MyApp.h"

#include "Application/Settings/CommandLine.h"
#include "Common/Trace.h"
#include "UI/Native/Toolkit.h"
#include "UI/Shell/Program.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/WindowPrompts.h"

#include <wx/filefn.h>
#include <wx/image.h>

#include <algorithm>
#include <clocale>
#include <iterator>

namespace {

int g_rawArgumentCount = 0;
const char* const* g_rawArguments = nullptr;

} // namespace

void MyApp::keepRawArguments(int count, const char* const* arguments)
{
    g_rawArgumentCount = count;
    g_rawArguments = arguments;
}

MyApp::MyApp()
{
    prepareToolkit();
}

MyApp::~MyApp() = default;

bool MyApp::OnInit()
{
    // The toolkit's default would turn every logged error into a message box.
    installTraceLog();
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    wxInitAllImageHandlers();

    static eWindowPrompts prompts;
    const wxArrayString& words = argv.GetArguments();
    std::vector<wxString> arguments(words.begin() + 1, words.end());
    // Named as a file that is not there, each gets the message of a missing file.
    std::ranges::copy(unreadableArguments(g_rawArgumentCount, g_rawArguments), std::back_inserter(arguments));
    m_program = std::make_unique<eProgram>();
    m_isStarted = m_program->start(arguments);
    return true;
}

int MyApp::OnRun()
{
    return m_isStarted ? wxApp::OnRun() : EXIT_SUCCESS;
}

int MyApp::OnExit()
{
    m_program.reset();
    g_iconRegistry.clear();
    return wxApp::OnExit();
}
