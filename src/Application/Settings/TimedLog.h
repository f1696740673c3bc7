#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>

/// A support log whose lines carry the milliseconds since its first line, which also empties the file.
class eTimedLog {
public:
    /// A line that cannot be written is lost; the log goes on.
    void append(const wxString& path, const wxString& text);

private:
    std::optional<std::int64_t> m_start;
};

/// Adds a line to "QYXDebugLog.txt" in the model's data folder. Does nothing until start-up has fixed that folder.
void appendTimedLogLine(const wxString& text);
