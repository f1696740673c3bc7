/*
 * Gives each widget test a theme and a parent frame, which is created on first use.
 */
#include "support/gui/WindowFixture.h"

#include "UI/Widgets/Theme.h"
#include "support/gui/Display.h"

eWindowFixture::eWindowFixture()
{
    applyTheme(eTestDisplay::isDark());
}

eWindowFixture::~eWindowFixture()
{
    if (m_host)
        m_host->Destroy();
    // Destroying a frame is put off until events are handled, so this completes it.
    settle();
}

wxFrame& eWindowFixture::host()
{
    if (!m_host)
        m_host = new wxFrame(nullptr, wxID_ANY, "Test", {0, 0});
    return *m_host;
}

void eWindowFixture::showInHost(wxWindow& window, wxSize size)
{
    host().SetClientSize(size);
    window.SetSize(size);
    host().Show();
    focus(window);
}
