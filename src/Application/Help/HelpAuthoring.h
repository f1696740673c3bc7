#pragma once

#include "Platform/Status.h"

/// Switches the help store to the author's folder. Without a stored one, that is a copy of the shipped help in the
/// documents folder, made the first time.
eStatus startHelpAuthoring();

// Both passes write only what they change, go on after a file that fails, and report all failures together.

/// Gives every item of the project tree an entry, and keeps the parameter rows in step with the definitions.
eStatus updateHelp();
/// The same for the scope files in "UpdatedHelp", whose plain bodies and rows also get a device value.
eStatus upgradeHelp();
