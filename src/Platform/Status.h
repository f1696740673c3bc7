#pragma once

#include <wx/string.h>

#include <utility>

/// The outcome of an operation whose failure the user must hear about. A default-constructed status is a success.
class [[nodiscard]] eStatus {
public:
    /// `reason` is worded for the user.
    static eStatus failure(wxString reason)
    {
        eStatus status;
        status.m_failed = true;
        status.m_reason = std::move(reason);
        return status;
    }

    explicit operator bool() const { return !m_failed; }
    const wxString& reason() const { return m_reason; }

private:
    bool m_failed = false;
    wxString m_reason;
};
