#pragma once

#include "Application/Logging/CsvSettings.h"

#include <optional>

/// The log graph's question before it exports so many frames. It always starts from the defaults.
std::optional<eCsvSettings> showCsvExportOptions(std::size_t frames);

/// Edits a caller's settings for the whole log, with the size at each rate. Cancel leaves them as they were.
void showLogCsvExportDialog(eCsvSettings& settings);
