/*
 * Places the measured mixture and its target on the coloured bar of the tune display, as lambda or
 * as air-fuel ratio. The inputs are read from the displayed frame, and each becomes a pointer with
 * a text and a position. The target exists only as lambda, so the ratio view derives its own from
 * the measured pair. The distance between the two pointers then sets the deviation colour.
 */
#include "Application/Displays/Mixture.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Displays/ChannelReading.h"
#include "Common/Numbers.h"

#include <cmath>

namespace {

// The bar starts at a quarter of the width and ends near 0.977. The pointers travel slightly less
// than the bar's width.
constexpr double kScaleStart = 0.25;
constexpr double kScaleWidth = 8.0 / 11;
constexpr double kPointerTravel = 0.724;
constexpr double kFullDeviation = 0.2576;
constexpr double kLeastDeviationGreen = 30;

constexpr float kLeastLambda = 0.05F;
constexpr float kLargestStoichiometricRatio = 40;

constexpr eColour kSegments[] = {{0, 225, 200}, {0, 193, 200}, {0, 168, 201}, {0, 134, 201}, {0, 101, 201},
                                 {0, 67, 201},  {0, 34, 201},  {0, 0, 201},   {64, 0, 201},  {128, 0, 201}};

// Leaves out the first and last colours, so eight segments cover 0.6 to 1.4 in steps of 0.1. The
// other scale uses all ten, one unit each.
constexpr eMixtureScale kLambdaScale{"LAM.", 0.6, 1.4, 1.0, 2, 2, std::span(kSegments).subspan(1, 8)};
constexpr eMixtureScale kAfrScale{"AFR", 7, 17, 14.7, 0, 1, kSegments};

/// The measured pair tells the stoichiometric ratio of the fuel in use.
std::optional<float> afrTarget(const eMixtureInputs& inputs)
{
    // All three inputs are needed, and a lambda near zero would blow up the quotient.
    if (!inputs.afr || !inputs.lambda || !inputs.lambdaTarget || *inputs.lambda <= kLeastLambda)
        return std::nullopt;
    // A measured 13.2 at lambda 0.9 gives a ratio of about 14.67; with a lambda target of 0.95 the
    // target becomes about 13.93.
    const float ratio = *inputs.afr / *inputs.lambda;
    const bool isPlausible = ratio > 1 && ratio < kLargestStoichiometricRatio;
    return isPlausible && *inputs.lambdaTarget > 0 ? std::optional(ratio * *inputs.lambdaTarget) : std::nullopt;
}

eMixturePointer pointerFor(std::optional<float> value, const eMixtureScale& scale)
{
    if (!value)
        return {kNoValueText, scale.positionOf(scale.stoichiometric)};
    return {formatFixed(*value, scale.valueDecimals), scale.positionOf(*value)};
}

} // namespace

const eMixtureScale& eMixtureScale::of(bool showAfr)
{
    return showAfr ? kAfrScale : kLambdaScale;
}

double eMixtureScale::positionOf(double value) const
{
    // Lambda 1.0 lies halfway along its scale, at 0.25 + 0.724 / 2 = 0.612.
    return kScaleStart + kPointerTravel * (std::clamp(value, lowest, highest) - lowest) / (highest - lowest);
}

double eMixtureScale::edgePosition(int edge) const
{
    return kScaleStart + kScaleWidth * edge / static_cast<double>(segments.size());
}

wxString eMixtureScale::edgeLabel(int edge) const
{
    return formatFixed(std::lerp(lowest, highest, edge / static_cast<double>(segments.size())), labelDecimals);
}

eMixtureInputs eMixtureInputs::displayed()
{
    const auto read = [](std::string_view name) {
        return eChannelReading::displayed(g_logMap.findIndex(name)).value();
    };
    // The order must match the fields of `eMixtureInputs`, since all three have the same type and
    // a swap would still compile.
    return {read(channels::wboLambda), read(channels::lambdaTarget), read(channels::wboAFR)};
}

eMixture eMixture::of(const eMixtureInputs& inputs, bool showAfr)
{
    if (!showAfr)
        return {pointerFor(inputs.lambda, kLambdaScale), pointerFor(inputs.lambdaTarget, kLambdaScale)};
    const std::optional<float> target = afrTarget(inputs);
    eMixture mixture{pointerFor(inputs.afr, kAfrScale), pointerFor(target, kAfrScale)};
    // A missing target would otherwise rest at 14.7 and count as a deviation. Placed on the
    // measured value, it leaves the colour yellow. The lambda view does not do this: there a
    // missing target rests at 1.0.
    if (!target)
        mixture.target.position = mixture.value.position;
    return mixture;
}

eColour eMixture::deviationColour() const
{
    const double green = 255 * (1 - std::abs(value.position - target.position) / kFullDeviation);
    // Pointers that coincide give 255 and a gap of 0.1288 gives 127; from about 0.227 on, green
    // stays at 30. The limit must come before the cast, because a wide gap makes the number
    // negative.
    return {255, static_cast<std::uint8_t>(std::max(green, kLeastDeviationGreen)), 0};
}
