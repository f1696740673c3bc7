/*
 * Sends traces to standard error and an optional file, and warnings to that file and the user. The
 * printf-style functions format a line and pass it to traceText or showWarningText, which both
 * check the mute flag first. The file, its encoding and the flag are shared by the whole process.
 * Records of the toolkit's logger join the same path through a log target.
 */
#include "Common/Trace.h"

#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Platform/Files.h"

#include <wx/log.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <fstream>

namespace {

constexpr std::size_t kLineSize = 4096;

std::ofstream g_traceFile;
bool g_traceWide = false;
bool g_traceMuted = false;

wxString formatLine(const char* format, std::va_list arguments)
{
    std::array<char, kLineSize> line{};
    // Longer text is cut to 4095 bytes, as the terminator takes the last one.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    return fromLatin1(line.data());
}

void writeToFile(const wxString& text)
{
    if (g_traceFile.is_open())
        g_traceFile << (g_traceWide ? text.utf8_string() : toLatin1(text));
}

void closeFile()
{
    g_traceFile.close();
    // Closing a stream that has no open file sets its fail bit, which this removes.
    g_traceFile.clear();
}

void openFile(const wxString& path, bool wide)
{
    g_traceWide = wide;
    g_traceFile.open(nativePath(path));
    // With no file open, the warning reaches the user only.
    if (!g_traceFile.is_open())
        showWarningText(formatText(eText::ErrorCreatingFile, path));
}

class eTraceLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        // Lower levels are more severe, so fatal errors are marked as errors too.
        const char* kind = level <= wxLOG_Error ? "Error: " : level == wxLOG_Warning ? "Warning: " : "";
        traceText(wxString::Format("%s: %s%s\n", info.func, kind, message));
    }
};

} // namespace

void installTraceLog()
{
    // The call returns the former target, which now belongs to the caller; deleting null is
    // harmless.
    delete wxLog::SetActiveTarget(new eTraceLog);
    wxLog::SetLogLevel(wxLOG_Status);
}

void traceText(const wxString& text)
{
    if (g_traceMuted)
        return;
    writeToFile(text);
    std::fputs(text.utf8_str(), stderr);
}

void showWarningText(const wxString& text)
{
    if (g_traceMuted)
        return;
    writeToFile("WARNING: " + text);
    userPrompts().showMessage({.text = text, .caption = getText(eText::Warning)});
}

void debugTrace(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const wxString line = formatLine(format, arguments);
    va_end(arguments);
    traceText(line);
}

void debugWarning(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const wxString line = formatLine(format, arguments);
    va_end(arguments);
    showWarningText(line);
}

void openTraceFile(const char* path)
{
    // A stream that is already open refuses to open another file, so the old one must go first.
    closeFile();
    // The path is read as UTF-8, although the contents are written in ISO-8859-1.
    if (path)
        openFile(fromUtf8(path), false);
}

void openTraceFileWide(const wchar_t* path)
{
    closeFile();
    if (path)
        openFile(path, true);
}

void setTraceMuted(bool muted)
{
    g_traceMuted = muted;
}

void traceHexDump(std::span<const std::uint8_t> bytes)
{
    // The wider gap comes before bytes 4, 8 and so on: 01 to 05 print as "01 02 03 04    05 ".
    for (std::size_t i = 0; i < bytes.size(); ++i)
        debugTrace("%s%02X ", i > 0 && i % 4 == 0 ? "   " : "", bytes[i]);
}
