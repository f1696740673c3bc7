#pragma once

#include "Application/Logging/PageChannels.h"

/// Reads a log or a data logger's file, by its extension. False when it was refused, which the user has been told.
bool openLogFile(const wxString& path, bool append);

/// False when the user cancels the choice of a file.
bool chooseAndOpenLog(bool append);
void saveLogAs();
/// Asks for the options and a file. Equal markers stand for the whole log.
void exportLogAsCsv(const ePageChannels& visibleChannels, int markerA, int markerB);
void askToClearLog();
