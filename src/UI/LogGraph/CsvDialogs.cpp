/*
 * Asks for the CSV export settings in a property window whose size row is worked out again as the
 * values change. Both entry points hand their labels, colours and size function to
 * `editCsvSettings`, which edits a copy and returns it only if the window is accepted.
 */
#include "UI/LogGraph/CsvDialogs.h"

#include "Application/Logging/FrameStore.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Widgets/WindowPrompts.h"

namespace {

constexpr int kDialogWidth = 330;
constexpr int kLabelWidth = 170;
constexpr eColour kBlueRow{239, 239, 255};
constexpr eColour kGreyRow{248, 248, 248};
constexpr eColour kGreenRow{64, 240, 64};

/// What the two dialogs do not have in common.
struct eCsvRows {
    eColour exportColour;
    wxString rateLabel;
    ePropertyChoices rates;
    wxString sizeLabel;
    std::function<wxString(const eCsvSettings&)> sizeText;
};

ePropertyChoices rateChoices()
{
    // Each value goes into `rowsPerFrame`: 1000 frames make 1000 rows at 25Hz and 4000 at 100Hz.
    return {{"25Hz", 1}, {"50Hz", 2}, {"100Hz", 4}};
}

std::optional<eCsvSettings> editCsvSettings(eCsvSettings settings, const eCsvRows& rows)
{
    const ePropertyChoices channels = {{"All channels", eCsvSettings::kAllChannels},
                                       {"Only visible channels", eCsvSettings::kVisibleChannels}};
    // The window is given pointers to `settings` and `size`, so both must outlive it.
    wxString size = rows.sizeText(settings);

    ePropertyWindow window(dialogParent(), "Export csv");
    window.addItem({"Export", channels, &settings.channelChoice}, rows.exportColour);
    window.addItem({rows.rateLabel, rows.rates, &settings.rowsPerFrame}, kGreyRow);
    const ePropertyItem& sizeRow = window.addItem({rows.sizeLabel, &size}, kBlueRow);
    window.updateValue = [&](const ePropertyItem&) {
        size = rows.sizeText(settings);
        window.refreshItem(sizeRow);
    };
    return window.fitToContent(kDialogWidth, kLabelWidth) ? std::optional(settings) : std::nullopt;
}

} // namespace

std::optional<eCsvSettings> showCsvExportOptions(std::size_t frames)
{
    const auto sizeText = [frames](const eCsvSettings& settings) { return estimateCsvSize(frames, settings); };
    return editCsvSettings({}, {kBlueRow, "Frequency", rateChoices(), "Estimated file size", sizeText});
}

void showLogCsvExportDialog(eCsvSettings& settings)
{
    // Counted once, so that all sizes in the dialog are for the same number of frames.
    const std::size_t frames = g_frameStore.size();
    ePropertyChoices rates = rateChoices();
    for (ePropertyChoice& rate : rates)
        rate.label += " (" + roughCsvSize(frames, rate.value) + ")";
    // Takes only the frames and the rate, so the choice of channels does not change this size.
    const auto sizeText = [frames](const eCsvSettings& chosen) { return roughCsvSize(frames, chosen.rowsPerFrame); };
    settings =
        editCsvSettings(settings, {kGreenRow, "Freqnecy", rates, "Expected file size", sizeText}).value_or(settings);
}
