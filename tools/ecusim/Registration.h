#pragma once

#include "Core/Link/EcuVersionInfo.h"
#include "Platform/Status.h"

/// Enters the ECU as "Simulator" in the user's register of devices, so that the program does not ask for its name.
eStatus registerSimulator(const eEcuVersionInfo& version);
