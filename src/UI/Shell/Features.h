#pragma once

/// Lets every feature add its commands, windows and file types. `g_mainFrame` exists; the definitions do not yet.
void installFeatures();
