#pragma once

#include "Application/Scope/ScopeTrace.h"
#include "Platform/Status.h"

/// The one capture that the program holds, from the ECU or from a file. It outlives the scope's window.
class eScopeDocument {
public:
    const eScopeTrace& trace() const { return m_trace; }
    /// Changes whenever the capture is replaced.
    int revision() const { return m_revision; }
    /// The capture's settings, and the file that it came from.
    wxString title() const;

    void setCapture(const eScopeData& capture);
    /// A file that is refused changes nothing.
    eStatus loadScopeFile(const wxString& path);
    eStatus saveScopeFile(const wxString& path) const;

private:
    eScopeTrace m_trace;
    wxString m_fileName;
    int m_revision = 0;
};

extern eScopeDocument g_scope;
