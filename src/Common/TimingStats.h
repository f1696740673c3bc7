#pragma once

#include "Common/Array.h"
#include "Platform/Status.h"

#include <wx/string.h>

#include <cstdint>

/// Intervals in ticks of `readTimestamp`.
struct eTimingSeries {
    wxString name;
    eArray<std::uint64_t> samples;
    std::uint64_t start = 0;

    void addSample(std::uint64_t end) { samples.add(end - start); }

    /// The series' line of the report, in thousands of ticks.
    wxString summary() const;
};

/// Named stopwatches, for profiling by hand.
class eTimingStats {
public:
    void start(const wxString& name);
    /// Does nothing for a name that was never started.
    void stop(const wxString& name);

    /// Appends a summary of every series to the file and, when that worked, forgets them.
    eStatus writeReport(const wxString& path);

private:
    eTimingSeries* find(const wxString& name);

    eArray<eTimingSeries> m_series;
};
