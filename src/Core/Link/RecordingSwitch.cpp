#include "Core/Link/RecordingSwitch.h"

#include "Application/Logging/LogRecorder.h"

namespace {

bool g_logWanted = true;

} // namespace

void startLogging()
{
    g_logRunning = true;
    g_logWanted = true;
}

void toggleLogging(bool isConnected)
{
    g_logRunning = !g_logRunning;
    if (isConnected)
        g_logWanted = g_logRunning;
}

void followConnection(bool isConnected)
{
    if (g_logWanted)
        g_logRunning = isConnected;
}
