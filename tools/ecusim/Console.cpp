/*
 * Carries out typed commands on the simulator by looking up the first word in a table of actions.
 * Each action reads its own arguments from the rest of the line and returns false when they do not
 * fit. `port.` acts on the connection, while `port->` reaches the simulated ECU behind it.
 */
#include "ecusim/Console.h"

#include "ecusim/SimulatorPort.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace {
using eArguments = std::istringstream;
using eAction = std::function<bool(eSimulatorPort&, eArguments&)>;

// Makes the action for one kind of fault. For example, "delay in 5 200" injects a Delay towards
// the ECU at byte 5, lasting 200 ms.
eAction fault(eLineFault::Kind kind)
{
    return [kind](eSimulatorPort& port, eArguments& arguments) {
        std::string direction;
        std::size_t atByte = 0;
        int delay = 0;
        // Only a delay reads a third argument; for the other kinds it stays 0. Nothing is injected
        // unless all of them could be read.
        if (!(arguments >> direction >> atByte) || (direction != "in" && direction != "out") ||
            (kind == eLineFault::Kind::Delay && !(arguments >> delay)))
            return false;
        port.injectFault({kind, direction == "in" ? eLineFault::Direction::ToEcu : eLineFault::Direction::FromEcu,
                          atByte, std::chrono::milliseconds(delay)});
        return true;
    };
}

// Wraps a function without arguments or failure in the signature that the table needs.
eAction plain(void (*action)(eSimulatorPort&))
{
    return [action](eSimulatorPort& port, eArguments&) {
        action(port);
        return true;
    };
}

bool pressPedal(eSimulatorPort& port, eArguments& arguments)
{
    float percent = 0;
    if (!(arguments >> percent))
        return false;
    // Automatic revving would otherwise compete with the pedal position typed here.
    port->driver.blipsThrottle = false;
    // Out-of-range input is limited rather than refused: 150 becomes 100.
    port->driver.pedal = std::clamp(percent, 0.0F, 100.0F);
    return true;
}

bool hold(eSimulatorPort& port, eArguments& arguments)
{
    std::string channel;
    float value = 0;
    // The port's own answer counts too, so a well-formed line can still be turned down.
    return arguments >> channel >> value && port->hold(channel, value);
}

bool release(eSimulatorPort& port, eArguments& arguments)
{
    std::string channel;
    if (!(arguments >> channel))
        return false;
    port->release(channel);
    return true;
}
} // namespace

// An empty line is accepted and does nothing. Words left over after an action's arguments are
// ignored.
bool runConsoleCommand(eSimulatorPort& port, const std::string& line)
{
    static const std::map<std::string, eAction> kActions = {
        {"pedal", pressPedal},
        {"pull", plain([](eSimulatorPort& target) { target->driver.makesPull = true; })},
        {"start", plain([](eSimulatorPort& target) { target->driver.runsEngine = true; })},
        {"stop", plain([](eSimulatorPort& target) { target->driver.runsEngine = false; })},
        {"hold", hold},
        {"release", release},
        {"power", plain([](eSimulatorPort& target) { target->powerCycle(); })},
        {"unplug", plain([](eSimulatorPort& target) { target.unplug(); })},
        {"plug", plain([](eSimulatorPort& target) { target.plugIn(); })},
        {"drop", fault(eLineFault::Kind::Drop)},
        {"corrupt", fault(eLineFault::Kind::Corrupt)},
        {"delay", fault(eLineFault::Kind::Delay)},
        {"cut", fault(eLineFault::Kind::Disconnect)},
    };

    eArguments arguments(line);
    std::string name;
    if (!(arguments >> name))
        return true;
    const auto action = kActions.find(name);
    return action != kActions.end() && action->second(port, arguments);
}
