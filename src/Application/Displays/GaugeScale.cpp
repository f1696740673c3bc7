/*
 * Builds a gauge's scale from its channel and works out which ticks, labels and red marks a dial
 * gets. `eGaugeScale::of` converts limits and redline to the user's units; after that, positions
 * are fractions of the sweep from 0 to 1. `layOutDial` picks the major values, turns them into
 * fractions, fills the gaps with minor ticks and labels those with room. Comparisons allow a small
 * tolerance, because the limits and steps come from floats.
 */
#include "Application/Displays/GaugeScale.h"

#include "Application/Displays/ChannelReading.h"
#include "Common/Numbers.h"

#include <cmath>

namespace {

constexpr double kPsiTickStep = 5;
constexpr int kTwoDecimalsCode = 3;

constexpr int kLargeDialSide = 170;
constexpr int kLargeDialIntervals = 8;
constexpr int kSmallDialIntervals = 4;
constexpr int kMinorIntervals = 4;
// Fractions of the sweep.
constexpr double kLastInnerLabel = 0.9;
constexpr double kLabelSpacing = 0.09;
/// Limits and steps are floats: eight steps of 0.1 must still count as 0.8.
constexpr double kTolerance = 1e-6;

bool isPositive(double value)
{
    return std::isfinite(value) && value > 0;
}

/// The smallest multiple of the channel's step that gives at most that many intervals.
double fitStep(double range, double step, int maxIntervals)
{
    // A range of 100 with a step of 5 and at most 8 intervals needs at least 12.5 per interval, or
    // 2.5 steps; rounded up to 3, that gives 15. The lower bound of one step keeps the result from
    // becoming 0 when the step is huge beside the range.
    const double least = range / maxIntervals;
    return isPositive(step) ? step * std::max(std::ceil(least / step - kTolerance), 1.0) : least;
}

/// The values of the major ticks. The last interval may be shorter than the others.
std::vector<double> majorValues(const eGaugeScale& scale, int maxIntervals)
{
    // Without a range a single tick remains, and nothing is divided by zero.
    if (!scale.hasRange())
        return {scale.lower};
    const double range = scale.upper - scale.lower;
    const double step = fitStep(range, scale.tickStep, maxIntervals);
    std::vector<double> values;
    // From 0 to 100 in steps of 15 this gives 0, 15 and so on to 90, and the upper limit follows
    // as a shorter interval. The tolerance stops a step that lands almost on the upper limit from
    // doubling that tick.
    for (int i = 0; i < maxIntervals && i * step < (1 - kTolerance) * range; ++i)
        values.push_back(scale.lower + i * step);
    values.push_back(scale.upper);
    return values;
}

} // namespace

eGaugeScale eGaugeScale::of(const eLogMapEntry* channel)
{
    if (!channel)
        return {};
    const bool inPsi = channel->isPressureInPsi();
    const double first = channel->getGaugeMin(true);
    const double second = channel->getGaugeMax(true);

    eGaugeScale scale;
    // The limits may come in either order; the rest of the code relies on `lower` not exceeding
    // `upper`.
    scale.lower = std::min(first, second);
    scale.upper = std::max(first, second);
    scale.tickStep = inPsi ? kPsiTickStep : channel->getTickStep();
    scale.labelDivisor = channel->gaugeDiv;
    // Without a range the fraction keeps its default, which avoids a division by zero.
    if (scale.hasRange())
        scale.redlineFraction =
            (channel->toDisplayUnits(channel->redStart) - scale.lower) / (scale.upper - scale.lower);
    // A positive precision is taken as the code itself. Otherwise the comparison yields 1 for a
    // divided value or one in psi, and 0 for a whole number.
    scale.decimals = channel->precision > 0 ? channel->precision : static_cast<int>(channel->divider > 1 || inPsi);
    scale.alarmCondition = channel->alarmCond;
    return scale;
}

bool eGaugeScale::hasRange() const
{
    return isPositive(upper - lower);
}

double eGaugeScale::fractionOf(double value) const
{
    return hasRange() ? std::clamp((value - lower) / (upper - lower), 0.0, 1.0) : 0;
}

bool eGaugeScale::isRedAt(double fraction) const
{
    // The tolerance makes a tick that lies exactly on the redline red in spite of rounding.
    return (alarmCondition == eAlarmCondition::Greater && fraction >= redlineFraction - kTolerance) ||
           (alarmCondition == eAlarmCondition::Lower && fraction <= redlineFraction + kTolerance);
}

wxString formatGaugeNumber(double value, int decimals)
{
    const wxString text = formatFixed(value, decimals == kTwoDecimalsCode ? 2 : static_cast<int>(decimals != 0));
    // Rounding can leave a sign on zero: -0.04 with one decimal gives "-0.0", which is shown as
    // "0.0".
    const bool isMinusZero = text.StartsWith("-") && text.find_first_not_of("-0.") == wxString::npos;
    return isMinusZero ? text.Mid(1) : text;
}

wxString formatScaleValue(double value, int decimals)
{
    return decimals == 0 ? formatTruncated(value) : formatGaugeNumber(value, decimals);
}

eDialMarks layOutDial(const eGaugeScale& scale, int side)
{
    eDialMarks marks;
    // A divisor that is zero, negative or not finite counts as 1, so the labels can be divided by
    // it.
    const double divisor = isPositive(scale.labelDivisor) ? scale.labelDivisor : 1;
    if (divisor != 1)
        marks.divisorBadge = 'x' + formatShortest(divisor);

    const std::vector<double> values =
        majorValues(scale, side >= kLargeDialSide ? kLargeDialIntervals : kSmallDialIntervals);
    // Starts far enough below 0 for the first tick to get its label.
    double labelled = -1;
    // Must stay a reference: the test for the last value below compares addresses, which a copy
    // would never match.
    for (const double& value : values) {
        const double fraction = scale.fractionOf(value);
        // Puts three minor ticks between the previous major tick and this one, so the first major
        // tick adds none. In a short last interval they stand closer together.
        for (int quarter = 1; quarter < kMinorIntervals && !marks.major.empty(); ++quarter) {
            const double between = std::lerp(marks.major.back().fraction, fraction, 1.0 * quarter / kMinorIntervals);
            marks.minor.push_back({between, scale.isRedAt(between), {}});
        }
        eDialTick tick{fraction, scale.isRedAt(fraction), {}};
        // An inner label past 0.9 would run into that of the upper limit. With ticks at 0, 24, 48,
        // 72, 96 and 100, the 96 stays bare and the 100 is labelled.
        const bool crowdsEnd = &value != &values.back() && fraction > kLastInnerLabel + kTolerance;
        if (!crowdsEnd && fraction - labelled >= kLabelSpacing) {
            tick.label = formatGaugeNumber(value / divisor, scale.decimals);
            labelled = fraction;
        }
        marks.major.push_back(tick);
    }
    return marks;
}
