#pragma once

#include "UI/Widgets/TabbedView.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/DesktopArea.h"
#include "UI/Workspace/WindowRegistry.h"
#include "support/gui/WindowFixture.h"

/// A document window of one colour that counts what happens to it.
class eTestDocument : public eChildFrame {
public:
    explicit eTestDocument(const wxColour& colour = *wxWHITE);

    bool wantsFastUpdate() const override { return fast; }

    wxWindow* content;
    int clicks = 0;
    int refreshes = 0;
    int liveUpdates = 0;
    bool fast = false;
};

/// Lets every kind of window open as an `eTestDocument`, until a feature registers its own.
void registerTestDocuments();

/// The fixture for document windows without the main window: the desktops, and the shipped definitions.
class eDesktopFixture : public eWindowFixture {
protected:
    eDesktopFixture();
    ~eDesktopFixture() override;

    /// Opens a window that the desktops file does not keep.
    static eTestDocument& openDocument(const wxString& title, const wxRect& rect, const wxColour& colour = *wxWHITE);

    eTabbedView& tabs() const { return area.tabs(); }

    eDesktopArea& area;
};
