#pragma once

#include "Application/Logging/PageChannels.h"

struct eCsvExport;

/// Reads a log or a data logger's file, by its extension, beside the GUI thread, showing how far it has come, while
/// the windows and the link go on. False when it was refused, which the user has been told, when the user cancelled
/// it, which leaves the log as it was, or when the program closes meanwhile.
bool openLogFile(const wxString& path, bool append);

/// False when the user cancels the choice of a file, or the program closes while the file is read.
bool chooseAndOpenLog(bool append);
/// True once the log has been written to the file that the user chose.
bool saveLogAs();
/// Writes the whole log beside the GUI thread, showing how far it has come, while the windows and the link go on. True
/// once it is written; a failure has been shown, and Cancel leaves the old file. False, with the save going on, when
/// the program closes meanwhile.
bool saveLogTo(const wxString& path);
/// Waits for the saves of the log under way, showing how far they have come. False when the user would not wait.
bool waitForLogSaves();
/// What would lose an unsaved log.
enum class eLogLoss { Exit, Clear, Open, Restart };
/// Offers to save a log that `loss` would lose. False when the user cancels, or saving failed.
bool settleUnsavedLog(eLogLoss loss);
/// Asks for the options and a file. Equal markers stand for the whole log.
void exportLogAsCsv(const ePageChannels& visibleChannels, int markerA, int markerB);
/// Exports beside the GUI thread, showing how far it has come, while the windows and the link go on. True once the
/// file is written; a failure has been shown, and Cancel, or the program closing, leaves the old file.
bool exportLogCsvTo(const wxString& path, const eCsvExport& options);
/// Asks first, and offers to save a log that has not been saved.
void askToClearLog();
