// Label: whole
#include "Application/Definitions/Names.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Projects/ProjectWriter.h"
#include "Core/Link/Communication.h"
#include "support/gui/AppFixture.h"
#include "support/gui/ProjectTree.h"

#include <wx/utils.h>

#include <random>

namespace {

using enum eCommandId;

/// A long run of random edits, undos, frames and pulled cables. QYX_SEED and QYX_STEPS change the run.
class RandomRun : public eAppFixture {
protected:
    static unsigned fromEnvironment(const char* name, unsigned fallback)
    {
        wxString text;
        unsigned long value = 0;
        return wxGetEnv(name, &text) && text.ToULong(&value) ? static_cast<unsigned>(value) : fallback;
    }

    int below(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
    int between(int low, int high)
    {
        return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(random);
    }

    void editVariable()
    {
        eMemoryMapEntry& variable = g_memoryMap.variables[below(std::ssize(g_memoryMap.variables))];
        // The init mask is the ECU's mailbox, which it empties; no window offers it.
        if (variable.isString() || variable.isStruct() || isPasswordVariable(variable) ||
            &variable == g_memoryMap.findVariable(vars::initMask))
            return;
        eModelEdit edit(g_memoryMap, "Random variable");
        variable.setValue(between(variable.minValue, variable.maxValue));
        edit.commit();
    }

    void editCells()
    {
        eMemoryMapTblEntry& table = g_memoryMap.tables[below(std::ssize(g_memoryMap.tables))];
        if (table.width * table.height == 0)
            return;
        eModelEdit edit(g_memoryMap, "Random cells");
        for (int count = between(1, 8); count > 0; --count)
            table.setCell(below(table.width), below(table.height), between(table.minValue, table.maxValue));
        edit.commit();
    }

    void pullCable()
    {
        ecu().unplug();
        ASSERT_TRUE(waitUntil([] { return g_communication.status().state == eLinkState::Searching; }));
        isPlugged = false;
    }

    /// The user keeps the PC's data whenever the ECU holds other data.
    void plugCableIn()
    {
        const bool differs = !ecuHoldsProject();
        if (differs) {
            user.willAnswer(eAnswer::Yes);
            user.willAnswer(eAnswer::Yes); // And yes, over the ECU's data.
        }
        ecu().plugIn();
        waitForConnection();
        EXPECT_TRUE(user.isDone()) << "the user was not asked about the differing data";
        isPlugged = true;
    }

    void lineFault()
    {
        using Kind = eLineFault::Kind;
        const Kind kind = std::array{Kind::Drop, Kind::Corrupt, Kind::Delay}[below(3)];
        const auto direction = below(2) ? eLineFault::Direction::ToEcu : eLineFault::Direction::FromEcu;
        ecu().injectFault({kind, direction, static_cast<std::size_t>(below(400)), std::chrono::milliseconds(150)});
    }

    /// The windows follow the model and the frames while the rest goes on.
    void openOrCloseWindows()
    {
        switch (below(5)) {
        case 0:
            openFromTree("Fueling|VE table 1");
            break;
        case 1:
            openFromTree("Ignition table 1");
            break;
        case 2:
            openFromTree("Outputs|Coolant fan");
            break;
        case 3:
            choose(GraphLog);
            break;
        default:
            if (canChoose(CloseAllWindows))
                choose(CloseAllWindows);
            break;
        }
    }

    void step()
    {
        switch (below(11)) {
        case 0:
        case 1:
            editVariable();
            break;
        case 2:
        case 3:
            editCells();
            break;
        case 4:
            if (canChoose(Undo))
                choose(Undo);
            break;
        case 5:
            if (canChoose(Redo))
                choose(Redo);
            break;
        case 6:
            runFrames(between(1, 20));
            break;
        case 7:
            if (isPlugged && below(3) == 0)
                pullCable();
            else if (!isPlugged)
                plugCableIn();
            break;
        case 8:
            if (isPlugged && canChoose(MakePermanent))
                choose(MakePermanent);
            break;
        case 9:
            openOrCloseWindows();
            break;
        default:
            if (isPlugged)
                lineFault();
            break;
        }
    }

    std::mt19937 random;
    bool isPlugged = true;
};

TEST_F(RandomRun, EndsWithModelAndEcuInStep)
{
    const unsigned seed = fromEnvironment("QYX_SEED", 20261228);
    const unsigned steps = fromEnvironment("QYX_STEPS", 300);
    random.seed(seed);
    startConnected();
    // With a project file the user is asked whenever the two differ; without one an unchanged model just follows.
    user.willChoose(home.path("random"));
    choose(SaveProject);
    for (unsigned number = 1; number <= steps && !HasFatalFailure(); ++number) {
        SCOPED_TRACE(testing::Message() << "QYX_SEED=" << seed << " step " << number);
        try {
            step();
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        // A fault on the line may cost the connection; that is told, and the next plugging makes good.
        user.takeMessages();
    }
    ecu().cancelFault();
    if (!isPlugged || !g_communication.isConnected()) {
        if (isPlugged)
            pullCable();
        plugCableIn();
    }
    runFrames(5);
    EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); })) << "QYX_SEED=" << seed;
}

} // namespace
