/*
 * Sets up a simulated ECU and the link to it, and keeps the link moving, since `g_communication`
 * advances here through calls to `poll`. `eEcuBench` loads a default project and starts the link,
 * `connect` polls until the ECU is accepted or declined, and `eScriptedHost` answers the questions
 * asked on the way from its queues. The project, the link and the model flag are globals, so the
 * benches of a process have to follow one another.
 */
#include "support/ConnectedEcu.h"

#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/AppIdentity.h"
#include "support/FakeClock.h"
#include "support/TakeFirst.h"

#include <wx/filefn.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

bool pollUntil(const std::function<bool()>& condition)
{
    // Real time and not the program's clock, so the limit also holds while an `eFakeClock` stands
    // still.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (g_communication.poll(); !condition(); g_communication.poll()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

void deliverFrames(eSimulatorPort& port, int count)
{
    port.runFrames(count);
    g_communication.ping();
    g_communication.poll();
}

bool isInStep(eSimulatorPort& port)
{
    return port->memory.copyImages() == g_memoryMap.copyImages();
}

eDataChoice eScriptedHost::chooseData(int projectVersion, int ecuVersion)
{
    // Noted before the answer is picked, so a question that finds the queue empty is recorded too.
    dataQuestions.emplace_back(projectVersion, ecuVersion);
    return takeFirst(dataChoices).value_or(eDataChoice::Neither);
}

eLockedChoice eScriptedHost::chooseForLockedDevice(const eLockedDevice& device)
{
    lockedDevices.push_back(device);
    return takeFirst(lockedChoices).value_or(eLockedChoice::None);
}

std::optional<wxString> eScriptedHost::askPassword()
{
    return takeFirst(passwords);
}

eEcuBench::eEcuBench(const eSimulatorOptions& options, std::chrono::milliseconds replyTimeout)
    : port(home.path("ecu"), options), m_workingFolder(wxGetCwd())
{
    // The model is set before the project definition is loaded, and the link starts last, when the
    // project is in place.
    g_fernlowModel = options.isFernlow;
    g_deviceManager.loadDocumentsPath();
    g_deviceManager.initialize();
    g_memoryMap.reset();
    const eStatus loaded = loadProjectDefinition(newestShippedVersion(), true);
    EXPECT_TRUE(loaded) << loaded.reason().utf8_string();
    g_communication.requestClearLog();
    g_logRunning = true;
    g_communication.start(host, {port.path(), replyTimeout});
}

eEcuBench::~eEcuBench()
{
    // The link would sit out the pause of a held init mask.
    const eFakeClock clock;
    // Stopped in the body, because `host` and `port`, with which the link was started, are
    // destroyed right after it.
    g_communication.stop();
    g_fernlowModel = false;
    wxSetWorkingDirectory(m_workingFolder);
}

bool eEcuBench::connect()
{
    // Declined ends the wait as well: a refusal gives false at once, without a failed expectation.
    EXPECT_TRUE(pollUntil(
        [] { return g_communication.isConnected() || g_communication.status().state == eLinkState::Declined; }));
    return g_communication.isConnected();
}

void eEcuBench::replug()
{
    port.unplug();
    // The cable goes back only once the link is searching; otherwise it might miss the break.
    EXPECT_TRUE(pollUntil([] { return g_communication.status().state == eLinkState::Searching; }));
    port.plugIn();
}

void eEcuBench::settle()
{
    // The second passes on the fake clock only, so nothing waits; the former clock returns at the
    // end of the scope.
    eFakeClock clock;
    clock.advance(1s);
    g_communication.poll();
}

eConnectedEcu::eConnectedEcu(const eSimulatorOptions& options) : eEcuBench(options)
{
    if (!options.password.empty()) {
        // One answer of each kind is queued, so a second question about the lock would be answered
        // with None.
        host.lockedChoices = {eLockedChoice::EnterPassword};
        host.passwords = {options.password};
    }
    EXPECT_TRUE(connect()) << prompts.shown();
    // The question for the new device's name is of no interest to the test that follows.
    prompts.textRequests.clear();
}
