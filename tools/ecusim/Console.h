/*
 * Declares the simulator's console: a help text to print and the function that carries out a line.
 */
#pragma once

#include <string>
#include <string_view>

class eSimulatorPort;

// Written by hand, apart from the table of actions in `runConsoleCommand`; a command added,
// renamed or removed there has to be changed here too.
inline constexpr std::string_view kConsoleHelp =
    R"(  pedal PERCENT           press the pedal, and stop revving by itself
  pull                    make a full-throttle pull for the dyno
  start, stop             start or stop the engine
  hold CHANNEL VALUE      report a log channel with that value
  release CHANNEL
  power                   switch the ECU off and on
  unplug, plug            pull the cable or put it back
  drop|corrupt|cut in|out BYTE
  delay in|out BYTE MILLISECONDS
                          a fault after BYTE more bytes into or out of the ECU
)";

/// Carries out one typed line. False when it is not understood.
bool runConsoleCommand(eSimulatorPort& port, const std::string& line);
