/*
 * Lays out the tune display's grid of tiles, links its slots to log channels and gathers what it
 * shows. A band as high as one row stays free above the tiles. Two indices are in use: a tile
 * counts through the visible grid, while a slot counts through the largest grid, and settings are
 * stored by slot. `eTuneView::displayed` walks the grid row by row, so its tiles stand in the
 * order that `tileRect` expects.
 */
#include "Application/Displays/TuneView.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/LogCursor.h"
#include "Application/Settings/AppConfig.h"

namespace {

constexpr double kHeaderShare = 0.34;
/// The window in which a grid of three by three has `kNominalFontScale`.
constexpr eSize kNominalSize{400, 250};
constexpr double kNominalFontScale = 0.8;
constexpr double kLeastFontScale = 0.3;
constexpr double kLargestFontScale = 2;

int slotOf(int column, int row)
{
    // The row stride is the largest grid width, not the current one, so a tile keeps its channel
    // when columns are added or removed.
    return row * eAppConfig::kMaxQuickTuneGrid + column;
}

} // namespace

std::optional<int> eTuneLayout::slotAt(ePoint point) const
{
    const double band = bandHeight();
    // The top band holds no slot, and an empty window must return before the division by its
    // width.
    if (point.y <= band || eRect{0, 0, size.width, size.height}.isEmpty())
        return std::nullopt;
    // With 3 columns in a width of 400, x = 200 gives 600 / 400 = 1, the middle column. Below the
    // top band `point.y / band` is at least 1, hence the subtraction. Points past the edges count
    // for the nearest tile.
    return slotOf(std::clamp(columns * point.x / size.width, 0, columns - 1),
                  std::min(static_cast<int>(point.y / band) - 1, rows - 1));
}

eRect eTuneLayout::tileRect(int tile) const
{
    const auto corner = [this](int column, int band) {
        // Multiplying before dividing spreads the rounding: 3 columns in 400 pixels begin at 0,
        // 133 and 266. Neighbours share their corners, so no gaps appear between tiles.
        return ePoint{column * size.width / columns, band * size.height / (rows + 1)};
    };
    const ePoint from = corner(tile % columns, tile / columns + 1);
    const ePoint to = corner(tile % columns + 1, tile / columns + 2);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

eRect eTuneLayout::headerRect(int tile) const
{
    eRect rect = tileRect(tile);
    rect.height = static_cast<int>(kHeaderShare * bandHeight());
    return rect;
}

eRect eTuneLayout::valueRect(int tile) const
{
    const eRect whole = tileRect(tile);
    // The value takes all that the header leaves, so a rounded header height loses no pixel row.
    const int top = headerRect(tile).bottom();
    return {whole.x, top, whole.width, whole.bottom() - top};
}

double eTuneLayout::fontScale(double displayScale) const
{
    const double across = 3.0 * size.width / (columns * kNominalSize.width);
    const double down = 3.0 * size.height / (rows * kNominalSize.height);
    // The tighter direction decides: 3 by 3 tiles in 800 by 250 give 2 across but 1 down, hence
    // 0.8. A display scale of 2 halves that to 0.4 before the limits apply.
    return std::clamp(kNominalFontScale * std::min(across, down) / displayScale, kLeastFontScale, kLargestFontScale);
}

int quickTuneChannel(int slot)
{
    const int guid = g_appConfig.quickTuneChannels.at(slot);
    // The settings hold the channel's GUID, not its index in the log map, so the index is looked
    // up at each call. A negative entry is an empty slot.
    return guid < 0 ? -1 : g_logMap.getIndexByGuid(guid);
}

void setQuickTuneChannel(int slot, int channel)
{
    g_appConfig.quickTuneChannels.at(slot) = channel < 0 ? -1 : g_logMap.getGuid(channel);
}

eTuneView eTuneView::displayed()
{
    eTuneView view;
    view.columns = g_appConfig.quickTuneGridWidth;
    view.rows = g_appConfig.quickTuneGridHeight;
    view.showAfr = g_appConfig.displayAFRGauge;
    view.fromLog = isShowingLogCursor();
    view.mixture = eMixture::of(eMixtureInputs::displayed(), view.showAfr);
    view.tiles.reserve(static_cast<std::size_t>(view.rows) * view.columns);
    // An empty slot still yields a tile, reading "None" and "---", so the number of tiles always
    // equals rows times columns.
    for (int row = 0; row < view.rows; ++row)
        for (int column = 0; column < view.columns; ++column)
            view.tiles.push_back(eReadout::of(eChannelReading::displayed(quickTuneChannel(slotOf(column, row)))));
    return view;
}
