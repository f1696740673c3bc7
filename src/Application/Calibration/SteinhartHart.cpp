/*
 * Fits a thermistor curve to three measured points, judges whether an NTC could have it, and fills
 * a temperature table from it. calcSteinhartHart makes the curve, isNtc accepts or refuses it, and
 * generateNtcTable asks isNtc before it writes a cell. checkNtcPoints runs the same fit to tell
 * the user which point is at fault. The equations work in kelvin and ln R, while temperatures
 * enter and leave in degrees Celsius.
 */
#include "Application/Calibration/SteinhartHart.h"

#include "Application/Parameters/CurvePoints.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Common/Texts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kZeroCelsius = 273.15;
constexpr double kReferenceVolts = 5;
// Floor for the divider's result, because ln R has no finite value at 0 volts. With a 2200 ohm
// pull-up, 0.01 V gives about 4.4 ohms, which counts as 10.
constexpr double kLeastResistance = 10;
/// The ECU's converter has 255 steps over the reference voltage.
constexpr int kVoltageSteps = 255;
// In degrees, measured from the last point kept: after 20.0, a 19.6 is dropped and a 19.4 is kept.
constexpr float kLeastSpacing = 0.5F;
/// A negative c that moves no temperature over the points' range by more than this is the noise of resistances
/// rounded to whole ohms; one that bends the curve the wrong way moves them by degrees.
constexpr double kNegligibleKelvin = 0.5;

// The sensor is the lower leg of the divider: 2.5 V means that it equals the pull-up. The voltage
// must stay below 5, where the divisor becomes zero; the callers stop at 254 / 51 = 4.98 V and at
// 4.99 V.
float temperatureAt(const eSteinhartHart& curve, int pullup, float volts)
{
    const double resistance = pullup * volts / (kReferenceVolts - volts);
    return static_cast<float>(curve.temperatureOf(std::max(resistance, kLeastResistance)));
}

std::vector<eCurvePoint> candidatePoints(const eSteinhartHart& curve, const eNtcCircuit& circuit,
                                         const eMemoryMapTblEntry& table)
{
    // The circuit's range is narrowed to the table's own limits. If the two do not overlap, no
    // point passes and the caller reports RangesTooNarrow.
    const float lowest = std::max(circuit.temperatureMin, table.getMinValue());
    const float highest = std::min(circuit.temperatureMax, table.getMaxValue());
    std::vector<eCurvePoint> points;
    for (int step = 0; step < kVoltageSteps; ++step) {
        const float volts = static_cast<float>(step) * (1.0F / 51);
        const float temperature = temperatureAt(curve, circuit.pullup, volts);
        if (volts >= circuit.voltageMin && volts <= circuit.voltageMax && temperature >= lowest &&
            temperature <= highest && (points.empty() || std::abs(temperature - points.back().y) > kLeastSpacing))
            points.push_back({volts, temperature});
    }
    return points;
}

} // namespace

bool eSteinhartHart::isNtc() const
{
    // Points with equal resistances end in a division by zero, and the sum lets one test catch an
    // infinity or NaN in any coefficient. The negated comparison refuses a NaN resistance as well.
    if (!std::isfinite(a + b + c) || a < 0 || b < 0 || b + c <= 0 || !(leastResistance > 0))
        return false;
    if (c >= 0)
        return true;
    // The cubic term weighs most at the largest resistance, where it must neither turn the curve back.
    const double logarithm = std::log(std::max(mostResistance, leastResistance));
    const double plain = a + b * logarithm;
    const double bent = plain + c * std::pow(logarithm, 3);
    // The first term is the slope of 1 / T over ln R, which must still rise at the largest
    // resistance. The last compares the temperatures with and without the cubic term, in kelvin.
    return b + 3 * c * logarithm * logarithm > 0 && bent > 0 && std::abs(1 / bent - 1 / plain) < kNegligibleKelvin;
}

eStatus checkNtcPoints(const eNtcPoints& points)
{
    // Row numbers from coldest to warmest. The points stay where they are, so that messages can
    // name the rows as entered, and comparing neighbours is enough to compare all three.
    std::array<std::size_t, 3> order{0, 1, 2};
    std::ranges::sort(order, {}, [&](std::size_t k) { return points.temperature[k]; });
    const auto describe = [&](std::size_t k) {
        return formatText(eText::NtcPointDescribed, static_cast<int>(k), points.resistance[k], points.temperature[k]);
    };
    for (std::size_t k = 1; k < order.size(); ++k) {
        const std::size_t colder = order[k - 1];
        const std::size_t warmer = order[k];
        if (points.temperature[colder] == points.temperature[warmer])
            return eStatus::failure(formatText(eText::NtcSameTemperature, static_cast<int>(std::min(colder, warmer)),
                                               static_cast<int>(std::max(colder, warmer)), points.temperature[warmer]));
        if (points.resistance[warmer] >= points.resistance[colder])
            return eStatus::failure(formatText(eText::NtcResistanceMustFall, describe(warmer), describe(colder)));
    }
    if (calcSteinhartHart(points).isNtc())
        return {};
    // Of three falling points only the middle one can bend the curve: say what the outer two would have there.
    const auto inverse = [&](std::size_t k) { return 1 / (points.temperature[k] + kZeroCelsius); };
    const auto logOf = [&](std::size_t k) { return std::log(points.resistance[k]); };
    // How far the middle point lies between the outer two in 1 / T, applied to ln R. With outer
    // resistances of 10000 and 100 ohms and a share of 0.5, the expected value is 1000. The checks
    // above rule out a zero divisor.
    const double share = (inverse(order[1]) - inverse(order[0])) / (inverse(order[2]) - inverse(order[0]));
    const double expected = std::exp(logOf(order[0]) + (logOf(order[2]) - logOf(order[0])) * share);
    return eStatus::failure(
        formatText(eText::NtcPointBends, describe(order[1]), static_cast<int>(std::lround(expected))));
}

double eSteinhartHart::temperatureOf(double resistance) const
{
    const double logarithm = std::log(resistance);
    const double inverse = a + b * logarithm + c * std::pow(logarithm, 3);
    return (inverse == 0 ? 0 : 1 / inverse) - kZeroCelsius;
}

wxString eSteinhartHart::toString() const
{
    return formatText(eText::SteinhartHartCoefficients, a, b, c);
}

eSteinhartHart calcSteinhartHart(const eNtcPoints& points)
{
    std::array<double, 3> logs{};
    std::array<double, 3> inverses{};
    for (std::size_t k = 0; k < logs.size(); ++k) {
        logs[k] = std::log(points.resistance[k]);
        inverses[k] = 1 / (points.temperature[k] + kZeroCelsius);
    }
    const auto cubeDifference = [&](std::size_t k) { return std::pow(logs[0], 3) - std::pow(logs[k], 3); };
    // Subtracting the equations in pairs removes a, and this ratio then removes b, which leaves c
    // alone. The order matters: b is found from c, and a from both.
    const double ratio = (logs[0] - logs[1]) / (logs[0] - logs[2]);

    eSteinhartHart curve;
    curve.c = (inverses[0] - inverses[1] - (inverses[0] - inverses[2]) * ratio) /
              (cubeDifference(1) - cubeDifference(2) * ratio);
    curve.b = (inverses[0] - inverses[1] - curve.c * cubeDifference(1)) / (logs[0] - logs[1]);
    curve.a = inverses[0] - logs[0] * (curve.b + curve.c * logs[0] * logs[0]);
    curve.leastResistance = *std::ranges::min_element(points.resistance);
    curve.mostResistance = *std::ranges::max_element(points.resistance);
    return curve;
}

eNtcOutcome generateNtcTable(const eSteinhartHart& curve, const eNtcCircuit& circuit, eMemoryMapTblEntry& table,
                             eMemoryMapTblEntry& axis)
{
    if (!curve.isNtc())
        return eNtcOutcome::NotAnNtc;
    if (table.width != 10 && table.width != 14) {
        for (int x = 0; x < table.width; ++x) {
            // Keeps the divider away from 0 and 5 V whatever the axis holds. The result is cut
            // towards zero, so -7.8 is stored as -7.
            const float volts = std::clamp(axis.getCellDisplayValue(x, 0, false), 0.01F, 4.99F);
            table.setCellFloat(x, 0, std::trunc(temperatureAt(curve, circuit.pullup, volts)));
        }
        return eNtcOutcome::Filled;
    }

    std::vector<eCurvePoint> points = candidatePoints(curve, circuit, table);
    // Has to come before the first write, so that a refusal leaves table and axis untouched. The
    // loop below reads one point for each column.
    if (std::ssize(points) < table.width)
        return eNtcOutcome::RangesTooNarrow;
    reducePoints(points, table.width);
    for (int x = 0; x < table.width; ++x) {
        axis.setCellFloat(x, 0, points[x].x);
        table.setCellFloat(x, 0, points[x].y);
    }
    return eNtcOutcome::Filled;
}
