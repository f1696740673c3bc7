/*
 * Sets the upload of one changed table cell against a single byte sent through a pseudo terminal
 * and back, the shortest round trip of that kind.
 */
#include "Application/Parameters/ModelEdit.h"
#include "support/ConnectedEcu.h"
#include "support/Ratio.h"

namespace {
constexpr std::chrono::seconds kTimeout{5};

/// The whole editing sequence, from the changed cell to the ECU's receipt.
void uploadOneCell(benchmark::State& state)
{
    const eConnectedEcu ecu;
    eMemoryMapTblEntry& table = *g_memoryMap.findTable(tables::veTable);
    for ([[maybe_unused]] auto iteration : state) {
        eModelEdit edit(g_memoryMap, kWithoutUndo);
        // Flipping the lowest bit makes every pass a real change: 100 becomes 101, then 100 again.
        // A fixed value would change nothing from the second pass on.
        table.setCell(5, 5, table.getRawCell(5, 5) ^ 1);
        if (!edit.commit())
            state.SkipWithError("the upload failed");
    }
}

void echoOneByte(benchmark::State& state)
{
    const ePseudoTerminal terminal = createPseudoTerminal().value();
    const eOpenedPort port = openSerialPort(terminal.path);
    const std::jthread echo([&] {
        std::array<std::uint8_t, 1> byte{};
        while (terminal.channel->read(byte, eByteChannel::kForever) == 1)
            terminal.channel->write(byte, kTimeout);
    });

    std::array<std::uint8_t, 1> byte{};
    for ([[maybe_unused]] auto iteration : state) {
        if (!port.channel->write(byte, kTimeout) || port.channel->read(byte, kTimeout) != 1)
            state.SkipWithError("no echo");
    }
    // Ends the echo thread's endless read. Without it the jthread's destructor, which joins, would
    // wait forever.
    terminal.channel->interrupt();
}

const eRatioBenchmark kUpload("OneCellUpload", 10, uploadOneCell, echoOneByte);
} // namespace
