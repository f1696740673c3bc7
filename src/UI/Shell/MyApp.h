#pragma once

#include <wx/app.h>

#include <memory>

class eProgram;

class MyApp : public wxApp {
public:
    MyApp();
    ~MyApp() override;

    /// Called by `main` before the toolkit sees them.
    static void keepRawArguments(int count, const char* const* arguments);

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

private:
    std::unique_ptr<eProgram> m_program;
    bool m_isStarted = false;
};
