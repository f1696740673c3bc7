#pragma once

#include "Core/Link/LinkStatus.h"
#include "UI/Widgets/Theme.h"

#include <wx/timer.h>
#include <wx/window.h>

#include <optional>

class eStatus;
class wxDC;

/// The strip at the foot of the main window: connection, firmware, device, alarms, notices and conditional logging.
class eStatusBar : public wxWindow {
public:
    explicit eStatusBar(wxWindow* parent);

    void setLinkStatus(const eLinkStatus& status);
    /// Shows a confirmation for a few seconds.
    void showNotice(const wxString& text);
    /// The explanation of the menu entry under the mouse; empty for none.
    void setHint(const wxString& text);

    /// All fields from left to right, separated by " | ".
    wxString GetLabel() const override;
    bool AcceptsFocus() const override { return false; }

private:
    struct eField {
        wxString text;
        eTone tone = eTone::TextMuted;
        const char* icon = nullptr;
        /// Stands out as a badge in its tone.
        bool isBadge = false;
    };

    void OnPaint(wxPaintEvent& event);

    std::vector<eField> leadingFields() const;
    std::optional<eField> loggingField() const;
    int widthOf(wxDC& dc, const eField& field) const;
    void drawField(wxDC& dc, const eField& field, const wxRect& area) const;

    eLinkStatus m_status;
    wxString m_notice;
    wxString m_hint;
    wxTimer m_noticeTimer;
};

/// Confirms a success in the main window's status bar, or shows the failure; true on success.
bool reportOutcome(const eStatus& status, const wxString& confirmation);
