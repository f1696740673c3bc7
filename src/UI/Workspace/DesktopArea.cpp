#include "UI/Workspace/DesktopArea.h"

#include "Application/Desktops/DesktopsFile.h"
#include "UI/Native/StackedWindow.h"
#include "UI/Widgets/TabbedView.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"

#include <wx/sizer.h>

eDesktopArea::eDesktopArea(wxWindow* parent)
    : wxPanel(parent), m_tabs(new eTabbedView(this, eTabStripKind::Desktops)), m_client(new wxWindow(this, wxID_ANY))
{
    m_tabs->model().setTabs(defaultDesktops(), 0);
    m_client->SetBackgroundColour(themeColour(eTone::Desktop));
    // Or an arrow key that a document does not use would move the focus here.
    m_client->SetCanFocus(false);
    // Or its best size would be that of the windows in it.
    m_client->SetMinSize({1, 1});

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tabs, wxSizerFlags().Expand());
    sizer->Add(m_client, wxSizerFlags(1).Expand());
    SetSizer(sizer);

    restackWhenMapped(*m_client, [] { g_childrenManager.restack(); });
    g_childrenManager.initialize(*this);
}

eDesktopArea::~eDesktopArea()
{
    g_childrenManager.shutdown();
}
