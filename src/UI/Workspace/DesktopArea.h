#pragma once

#include <wx/panel.h>

class eTabbedView;

/// The desktop strip and, below it, the client in which the document windows lie. The main window makes one and
/// puts it in its layout; `g_childrenManager` works for as long as it exists.
class eDesktopArea : public wxPanel {
public:
    explicit eDesktopArea(wxWindow* parent);
    ~eDesktopArea() override;

    eTabbedView& tabs() const { return *m_tabs; }
    wxWindow& client() const { return *m_client; }

private:
    eTabbedView* m_tabs;
    wxWindow* m_client;
};
