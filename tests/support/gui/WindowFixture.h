#pragma once

#include "UI/Widgets/WindowPrompts.h"
#include "support/TempHome.h"
#include "support/gui/Controls.h"
#include "support/gui/Input.h"
#include "support/gui/Screen.h"
#include "support/gui/ScriptedUser.h"
#include "support/gui/Waiting.h"

#include <wx/frame.h>

#include <gmock/gmock.h>

/// The real prompts, except that the process outlives a request to end it.
class eTestPrompts : public eWindowPrompts {
public:
    void exitProgram(int code) override { exitCode = code; }

    std::optional<int> exitCode;
};

/// The fixture for a widget or a dialog on its own. For the whole program see AppFixture.h.
///
///     auto& strip = show(new eTabbedView(&host()), {400, 30});
///     click(strip, wxPoint(10, 10));
class eWindowFixture : public testing::Test {
protected:
    eWindowFixture();
    ~eWindowFixture() override;

    /// An empty frame to be the parent of what is tested.
    wxFrame& host();

    /// Shows a child of `host()` at a size, and gives it the focus.
    template <class Window>
    Window& show(Window* window, wxSize size = {800, 600})
    {
        showInHost(*window, size);
        return *window;
    }

    eTempHome home;
    eTestPrompts prompts;
    eScriptedUser user;

private:
    void showInHost(wxWindow& window, wxSize size);

    wxFrame* m_host = nullptr;
};
