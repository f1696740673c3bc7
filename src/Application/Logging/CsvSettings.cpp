/*
 * Turns a frame count into the size text of a CSV export, either from frames-per-megabyte tables
 * or from the row count alone; both divisions drop the remainder.
 */
#include "Application/Logging/CsvSettings.h"

wxString estimateCsvSize(std::size_t frames, const eCsvSettings& settings)
{
    // At 25, 50 and 100 Hz.
    constexpr std::size_t kFramesPerMegabyteOfAll[] = {592, 434, 293};
    constexpr std::size_t kFramesPerMegabyteOfVisible[] = {12000, 8000, 5168};

    // Any count but 1 or 2 takes the last entry, so the index stays within the tables.
    const int rate = settings.rowsPerFrame == 1 || settings.rowsPerFrame == 2 ? settings.rowsPerFrame - 1 : 2;
    const bool all = settings.channelChoice == eCsvSettings::kAllChannels;
    const std::size_t megabytes = frames / (all ? kFramesPerMegabyteOfAll : kFramesPerMegabyteOfVisible)[rate];
    return megabytes == 0 ? wxString(" < 1 MB") : wxString::Format(" %zu MB", megabytes);
}

wxString roughCsvSize(std::size_t frames, int rowsPerFrame)
{
    constexpr std::size_t kRowsPerMegabyte = 1000;
    return wxString::Format("%zu MB", frames * static_cast<std::size_t>(rowsPerFrame) / kRowsPerMegabyte);
}
