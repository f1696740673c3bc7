#pragma once

/// Undo and its list, make permanent, restore defaults, the key dialog, full screen and exit.
void installBasicCommands();
