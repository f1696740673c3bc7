// Label: link
#include "Application/Logging/FrameStore.h"
#include "Common/Texts.h"
#include "support/ConnectedEcu.h"
#include "support/FakeClock.h"
#include "support/LineProxy.h"

#include <gmock/gmock.h>

#include <iostream>

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using testing::HasSubstr;

namespace {
using eRewrite = eLineProxy::eRewrite;
// Stored in the simulated ECU's flash alone, so finding this value in g_memoryMap proves that the
// ECU's data was read again after the restart.
constexpr int kFlashRevLimit = 5000;
// Indexes of the language table.
constexpr int kGerman = 4;
// Both languages must have texts that differ from the English ones, or the comparison in the
// language test would prove nothing.
constexpr int kJapanese = 6;

/// The link talks to the simulator through a proxy, with the time-outs of a real unit.
class eProxiedEcu : public eEcuBench {
public:
    // The proxy joins the simulator's port to a path of its own. The base is built first, so port
    // and home exist by the time they are used here.
    eProxiedEcu() : eEcuBench({}, 500ms), proxy(port.path(), home.path("proxy"))
    {
        // The link is given the proxy's path and not the simulator's, so that a rewrite can alter
        // what the ECU sends before the link sees it.
        g_communication.start(host, {home.path("proxy"), 500ms});
    }
    // Members are destroyed after this body, so the link is stopped while the proxy still stands.
    // The fake clock comes first in order to be in place during stop().
    ~eProxiedEcu()
    {
        const eFakeClock clock;
        g_communication.stop();
    }

    // Public because the tests change its rewrite while the link is running.
    eLineProxy proxy;
};

/// Polls as the program's timer does, which waits as long as each poll asks; false when the condition never held.
bool pollAsTheTimer(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s)
{
    // The limit is a bound, not a promised wait: the loop gives up as soon as the next poll would
    // fall behind it.
    const auto deadline = steady_clock::now() + limit;
    while (!condition()) {
        const std::chrono::milliseconds delay = g_communication.poll();
        // The poll itself may have met the condition. Without this second look the delay would be
        // slept through first and added to the measured time.
        if (condition())
            return true;
        // With a limit of 20 s, a poll at 17 s that asks for 4 s ends the wait at once, because 21
        // s lies past the deadline.
        if (steady_clock::now() + delay > deadline)
            return false;
        std::this_thread::sleep_for(delay);
    }
    return true;
}

/// Polls until the condition holds, and prints how long that took after the fault.
void measure(const std::string& what, steady_clock::time_point fault, const std::function<bool()>& condition)
{
    // A fatal failure leaves this helper but not the test that called it, so the caller goes on to
    // its next line.
    ASSERT_TRUE(pollAsTheTimer(condition)) << what;
    const auto taken = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - fault);
    std::cout << "[ measured ] " << what << ": " << taken.count() << " ms\n";
}

// Makes a rewrite that lets live frames through untouched and hands a copy of any other packet to
// the change. It can alter a reply but not hold it back, since one packet goes out for one that
// came in.
eRewrite onReplies(std::function<void(ePacket&)> change)
{
    return [change = std::move(change)](const ePacket& packet) {
        ePacket changed = packet;
        if (packet.result != eEcuResult::LiveFrame)
            change(changed);
        return std::vector{changed};
    };
}

// The counterpart of onReplies: replies pass, and live frames go through the change. An empty
// optional becomes an empty list, which takes the frame off the line.
eRewrite onFrames(std::function<std::optional<ePacket>(ePacket)> change)
{
    return [change = std::move(change)](const ePacket& packet) -> std::vector<ePacket> {
        if (packet.result != eEcuResult::LiveFrame)
            return {packet};
        std::optional<ePacket> changed = change(packet);
        return changed ? std::vector{*changed} : std::vector<ePacket>{};
    };
}
} // namespace

// Covers the signs of a restart one at a time and together. In each case the ECU restarts with
// another rev limit in its flash, and the link has to find that out by polling alone.
TEST(LineFaults, ARestartIsNoticedHoweverTheEcuSignalsIt)
{
    struct eCase {
        const char* signal;
        bool sendsKindZero;
        bool streamsOn;
    };
    for (const eCase& given : {eCase{"a restart answered with kind 0", true, false},
                               eCase{"frames streamed on after a restart", false, true}, eCase{"both", true, true}}) {
        SCOPED_TRACE(given.signal);
        eProxiedEcu ecu;
        ASSERT_TRUE(ecu.connect());
        ecu.port.setRealTime(true);
        // Keeps the "restarted" result but takes away the kind, so the link can't match the reply
        // to the command it sent.
        if (given.sendsKindZero)
            ecu.proxy.setRewrite(onReplies([](ePacket& reply) {
                if (reply.result == eEcuResult::Restarted)
                    reply.kind = eEcuCommand::Unknown;
            }));
        ecu.proxy.setStreaming(given.streamsOn);
        // The restart should hit a stream that is already running, so more than ten frames must be
        // stored first.
        ASSERT_TRUE(pollAsTheTimer([] { return g_frameStore.size() > 10; }));
        {
            auto ecuSide = ecu.port.operator->();
            ecuSide->memory.setVariableValue(vars::rpmLimit, kFlashRevLimit);
            // Storing comes after the change: the other way round, the flash would keep the old
            // limit and the restart would bring that one back.
            ecuSide->memory.storeFlashCopy();
        }
        // The project must still hold another limit here, or the wait below could end before the
        // restart was noticed.
        ASSERT_NE(g_memoryMap.getVariableValue(vars::rpmLimit), kFlashRevLimit);

        const auto fault = steady_clock::now();
        ecu->powerCycle();
        // Nothing was edited here, so the ECU's flash is taken in without a question.
        measure(std::string("restart to the ECU's values shown, ") + given.signal, fault, [] {
            // Both halves are needed: the value tells that the data was taken in, the connection
            // that the link is through with connecting.
            return g_communication.isConnected() && g_memoryMap.getVariableValue(vars::rpmLimit) == kFlashRevLimit;
        });
        EXPECT_TRUE(ecu.host.dataQuestions.empty());
        ecu.port.setRealTime(false);
    }
}

// Lets a healthy stream run, breaks it in one way, and then mends it. Wrong sizes and kinds must
// raise the drop count; a frozen stamp or a silent stream must not be waited for there, but all
// five cases must end with the data marked as old.
TEST(LineFaults, FramesOfTheWrongSizeOrKindAreDroppedAndCountedAndOldValuesAreShownAsOld)
{
    struct eCase {
        const char* fault;
        eRewrite rewrite;
        bool isDropped;
    };
    // Shorter sizes cut the frame, longer ones fill it up with 0x55.
    const auto resized = [](std::size_t size) {
        return onFrames([size](ePacket frame) {
            frame.payload.resize(size, 0x55);
            return frame;
        });
    };
    const eCase cases[] = {
        {"frames of 40 bytes", resized(40), true},
        {"frames of 600 bytes", resized(600), true},
        {"frames of the kind of mkp", onFrames([](ePacket frame) {
             frame.kind = eEcuCommand::MakePermanent;
             return frame;
         }),
         true},
        {"a stamp that never changes", onFrames([](ePacket frame) {
             // The first payload byte is the stamp. Size and kind stay right, so the repeated 7 is
             // the one sign that the data stands still.
             frame.payload.front() = 7;
             return frame;
         }),
         false},
        {"a stream that stops", onFrames([](const ePacket&) { return std::nullopt; }), false},
    };
    for (const eCase& given : cases) {
        SCOPED_TRACE(given.fault);
        eProxiedEcu ecu;
        ASSERT_TRUE(ecu.connect());
        ecu.port.setRealTime(true);
        ASSERT_TRUE(pollAsTheTimer([] { return g_frameStore.size() > 10; }));
        // Fresh data and a count of zero are the starting point; without them the waits below
        // could be met by something older than the fault.
        EXPECT_FALSE(g_communication.status().isStale);
        EXPECT_EQ(g_communication.status().droppedFrames, 0U);

        const auto fault = steady_clock::now();
        ecu.proxy.setRewrite(given.rewrite);
        if (given.isDropped) {
            measure(std::string("first dropped frame counted, ") + given.fault, fault,
                    [] { return g_communication.status().droppedFrames > 0; });
        }
        // Read after the first drop was counted, because good frames that were already under way
        // when the rewrite was set may still have been stored.
        const std::size_t stored = g_frameStore.size();
        measure(std::string("live data shown as old, ") + given.fault, fault,
                [] { return g_communication.status().isStale; });
        EXPECT_TRUE(g_communication.isConnected()) << "the ECU still answers";
        if (given.isDropped) {
            EXPECT_EQ(g_frameStore.size(), stored) << "a dropped frame was taken in";
        }

        ecu.proxy.setRewrite(nullptr);
        // Being stale must not stick: once good frames pass again, the mark has to go without a
        // new connection being asked for.
        EXPECT_TRUE(pollAsTheTimer([] { return !g_communication.status().isStale; }));
        ecu.port.setRealTime(false);
    }
}

// Checks three things for a fault that repeats on each try: the reason is shown, the link waits at
// least 4 s between tries, and it connects once the fault is gone.
TEST(LineFaults, AnEcuThatFailsTheSameWayIsTriedCalmlyWithTheReasonShown)
{
    struct eCase {
        const char* fault;
        eRewrite rewrite;
        const char* reason;
    };
    // Touches the replies to one command only, so the steps before it succeed and the link fails
    // at the chosen point.
    const auto resizedReply = [](eEcuCommand command, std::size_t size) {
        return onReplies([command, size](ePacket& reply) {
            if (reply.kind == command)
                reply.payload.resize(size);
        });
    };
    const eCase cases[] = {
        {"a version record of 35 bytes", resizedReply(eEcuCommand::ReadVersion, 35), "version record has 35 bytes"},
        {"a version record of 40 bytes", resizedReply(eEcuCommand::ReadVersion, 40), "version record has 40 bytes"},
        {"an EEPROM reply of the wrong size", resizedReply(eEcuCommand::ReadEeprom, 100), "EEPROM reply has 100 bytes"},
        {"\"restarted\" to everything", onReplies([](ePacket& reply) {
             // The new packet is built in full before it is assigned, so reply.kind is still the
             // old kind when it is read.
             reply = {reply.kind, eEcuResult::Restarted, {}};
         }),
         "restarted"},
    };
    for (const eCase& given : cases) {
        SCOPED_TRACE(given.fault);
        eProxiedEcu ecu;
        // Set before the first poll, so that the very first try to connect already fails.
        ecu.proxy.setRewrite(given.rewrite);

        measure(std::string("reason shown, ") + given.fault, steady_clock::now(),
                [] { return !g_communication.status().reason.empty(); });
        EXPECT_THAT(g_communication.status().reason.utf8_string(), HasSubstr(given.reason));
        EXPECT_EQ(g_communication.status().state, eLinkState::Searching);
        const std::chrono::milliseconds pause = g_communication.poll();
        EXPECT_GE(pause, 4s) << "the next try comes at a calm pace";
        ecu.proxy.setRewrite(nullptr);
        // The line is good again, so a try made too early would connect and show up here. If the
        // link is connected, the second poll is not run at all.
        EXPECT_FALSE(g_communication.isConnected() || g_communication.poll() < 4s) << "nor any sooner";

        // The line is mended: the next try, at its pace, connects.
        EXPECT_TRUE(ecu.connect());
        // An old reason must not stay on display next to a working connection.
        EXPECT_EQ(g_communication.status().reason, "");
    }
}

TEST(LineFaults, TheReasonOfAFailingEcuIsInTheUsersLanguage)
{
    struct eCase {
        const char* fault;
        eRewrite rewrite;
        eText reason;
    };
    const eCase cases[] = {
        {"\"restarted\" to everything", onReplies([](ePacket& reply) {
             reply = {reply.kind, eEcuResult::Restarted, {}};
         }),
         eText::EcuAnsweredRestarted},
        {"no reply to an EEPROM read",
         [](const ePacket& packet) {
             // Written out by hand because onReplies can't swallow a packet. Live frames are let
             // through.
             return packet.kind == eEcuCommand::ReadEeprom && packet.result != eEcuResult::LiveFrame
                        ? std::vector<ePacket>{}
                        : std::vector{packet};
         },
         eText::EcuDidNotAnswer},
    };
    for (const int language : {kGerman, kJapanese}) {
        // The language is shared by the whole program, so it is put back after the loop for the
        // tests that follow.
        const int wasLanguage = getUiLanguage();
        setUiLanguage(language);
        for (const eCase& given : cases) {
            SCOPED_TRACE(std::string(given.fault) + " in language " + std::to_string(language));
            eProxiedEcu ecu;
            ecu.proxy.setRewrite(given.rewrite);
            ASSERT_TRUE(pollAsTheTimer([] { return !g_communication.status().reason.empty(); }));
            const wxString translated = getTextForLanguage(given.reason, language);
            // If a text were the same as in English, the next check would pass even with the wrong
            // language.
            ASSERT_NE(translated, getTextForLanguage(given.reason, kLanguageEnglish));
            // The shown reason has its placeholders filled in, so only the text before the first
            // '%' can be compared. A text without one is compared whole.
            EXPECT_THAT(g_communication.status().reason.utf8_string(),
                        HasSubstr(translated.BeforeFirst('%').utf8_string()));
        }
        setUiLanguage(wasLanguage);
    }
}

TEST(LineFaults, AVersionRecordThatComesLateIsStillTaken)
{
    eProxiedEcu ecu;
    // The 600 ms lie beyond the 500 ms time-out, so the wait for a reply has run out when the
    // record arrives. The record is delayed on each try, so a link that gave up on late ones would
    // never connect.
    ecu.proxy.setRewrite([](const ePacket& packet) {
        if (packet.kind == eEcuCommand::ReadVersion)
            std::this_thread::sleep_for(600ms);
        return std::vector{packet};
    });
    measure("connected with a version record 600 ms late", steady_clock::now(),
            [] { return g_communication.isConnected(); });
}
