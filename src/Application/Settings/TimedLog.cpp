/*
 * Stamps log lines with milliseconds from a monotonic clock, so a change of the system time does
 * not shift them.
 */
#include "Application/Settings/TimedLog.h"

#include "Application/Settings/DeviceManager.h"
#include "Common/Text.h"
#include "Platform/Clock.h"
#include "Platform/Files.h"

void eTimedLog::append(const wxString& path, const wxString& text)
{
    const std::int64_t now = monotonicMilliseconds();
    const long long elapsed = now - m_start.value_or(now);
    const std::string line = toLatin1(wxString::Format("%6lld: %s, \n", elapsed, text));
    // The start is set only once the file has been replaced; after a failure the next line tries
    // again, at 0.
    if (m_start)
        std::ignore = appendToFile(path, line);
    else if (safeReplace(path, line))
        m_start = now;
}

void appendTimedLogLine(const wxString& text)
{
    static eTimedLog log;
    if (g_deviceManager.isInitialized())
        log.append(g_deviceManager.getDocumentsPath() + eDeviceManager::getModelFolder() + "QYXDebugLog.txt", text);
}
