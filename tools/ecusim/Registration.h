#pragma once

#include "Core/Link/EcuVersionInfo.h"
#include "Platform/Status.h"

/// Enters the ECU as "Simulator" in the user's register of devices, so that the program does not ask for its name.
/// With `furnish`, a simulator that has no desktops yet gets the shipped ones, and an empty tune display gets channels.
/// The register lies below the home folder of this process ($HOME), where only a client with the same home looks;
/// `registeredIn` gets its path.
eStatus registerSimulator(const eEcuVersionInfo& version, bool furnish = false, wxString* registeredIn = nullptr);
