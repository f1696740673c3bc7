#pragma once

#include "Core/Link/ILogProcessor.h"

#include <wx/dialog.h>

class wxGauge;

/// Runs one capture on the ECU and shows how full it is. When it is full, or on "Finish", the link is asked to fetch
/// it.
class eScopeProgressDialog : public wxDialog, public eILogProcessor {
public:
    explicit eScopeProgressDialog(wxWindow* parent);

    /// Returns when the dialog has closed; the capture arrives with the link's next pass.
    void run();

    void processLogFrame(const eLogFrame& frame) override;

private:
    void stopListening();
    void finish();
    void failCapture(const wxString& message);

    wxGauge* m_gauge = nullptr;
    int m_fullReadings = 0;
};
