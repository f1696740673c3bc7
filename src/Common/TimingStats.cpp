/*
 * Collects tick intervals under names and turns them into report lines. Starting a name finds or
 * adds its series and stamps it, and stopping it appends the elapsed ticks as a sample. Writing
 * the report formats the series in turn and appends them to a file.
 */
#include "Common/TimingStats.h"

#include "Common/Numbers.h"
#include "Common/Text.h"
#include "Platform/Clock.h"
#include "Platform/Files.h"

#include <algorithm>
#include <numeric>

wxString eTimingSeries::summary() const
{
    const auto format = [](double ticks) { return formatFixed(ticks / 1000, 1); };
    const int count = samples.count();
    const double total = std::accumulate(samples.begin(), samples.end(), 0.0);
    // The minimum of an empty range is undefined, so a series that was started but never stopped
    // reports 0.
    const double least = count > 0 ? static_cast<double>(std::ranges::min(samples)) : 0;
    const double most = count > 0 ? static_cast<double>(std::ranges::max(samples)) : 0;
    return wxString::Format("%s  MIN: %s  MAX: %s  AVG: %s TOTAL: %s NUM: %d \n", name, format(least), format(most),
                            format(total / std::max(count, 1)), format(total), count);
}

eTimingSeries* eTimingStats::find(const wxString& name)
{
    eTimingSeries* series = std::ranges::find(m_series, name, &eTimingSeries::name);
    return series != m_series.end() ? series : nullptr;
}

void eTimingStats::start(const wxString& name)
{
    eTimingSeries* series = find(name);
    if (!series)
        series = &m_series[m_series.add({.name = name})];
    // Read last, so that the lookup is not timed. A second start before a stop replaces the first.
    series->start = readTimestamp();
}

void eTimingStats::stop(const wxString& name)
{
    // Read before the lookup, for the same reason.
    const std::uint64_t now = readTimestamp();
    if (eTimingSeries* series = find(name))
        series->addSample(now);
}

eStatus eTimingStats::writeReport(const wxString& path)
{
    wxString report = "----------------------------------------------- \n";
    for (const eTimingSeries& series : m_series)
        report += series.summary();

    eStatus status = appendToFile(path, toLatin1(report));
    // After a failure the series stay, so a later report can still include them.
    if (status)
        m_series.clear();
    return status;
}
