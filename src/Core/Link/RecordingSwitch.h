#pragma once

// The ways in which `g_logRunning` changes. What the user chose last while connected holds when the ECU is back.

void startLogging();
void toggleLogging(bool isConnected);
/// Pauses when the ECU has gone and resumes when it is back, unless the user has paused.
void followConnection(bool isConnected);
