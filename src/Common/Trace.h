#pragma once

#include <wx/string.h>

#include <cstdint>
#include <span>

// Traces go to standard error and, while one is open, to the trace file. No line end is added.

[[gnu::format(printf, 1, 2)]] void debugTrace(const char* format, ...);
void traceText(const wxString& text);

/// Writes "WARNING: " and the text to the trace file, and shows the text to the user.
[[gnu::format(printf, 1, 2)]] void debugWarning(const char* format, ...);
void showWarningText(const wxString& text);

// In these forms "%s" takes any kind of string.

template <typename... Args>
void debugTraceWide(const wchar_t* format, const Args&... args)
{
    traceText(wxString::Format(format, args...));
}

template <typename... Args>
void debugTraceWideArgs(const char* format, const Args&... args)
{
    traceText(wxString::Format(format, args...));
}

template <typename... Args>
void showWarningMessage(const wchar_t* format, const Args&... args)
{
    showWarningText(wxString::Format(format, args...));
}

template <typename... Args>
void showWarningMessageWideArgs(const char* format, const Args&... args)
{
    showWarningText(wxString::Format(format, args...));
}

/// Starts a new trace file in ISO-8859-1. Null only closes the present one.
void openTraceFile(const char* path);
/// The same in UTF-8.
void openTraceFileWide(const wchar_t* path);

/// Silences traces and warnings alike.
void setTraceMuted(bool muted);

/// Makes every record of the toolkit's logger down to status level a trace line, named by the function that logged it,
/// instead of a message box.
void installTraceLog();

/// Hexadecimal, in groups of four.
void traceHexDump(std::span<const std::uint8_t> bytes);
