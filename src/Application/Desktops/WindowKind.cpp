/*
 * Translates between window kinds and the tags that stand for them in the desktops file, and
 * builds the identity of each window that edits no parameter block. Both lookups scan the same
 * table, so a tag made from a kind reads back as that kind. The factories fill kind, title, second
 * name and number together, and the counting base differs between these fields.
 */
#include "Application/Desktops/WindowKind.h"

#include "Application/Desktops/LogPages.h"

#include <utility>

namespace {

constexpr std::pair<eWindowKind, const char*> kTags[] = {
    {eWindowKind::Gauge, "GAUGE"},
    {eWindowKind::LogGraph, "LOGGRAPH"},
    {eWindowKind::LogGroup, "RTLOG"},
    {eWindowKind::Scope, "SCOPE"},
    {eWindowKind::Dyno, "DYNO"},
    {eWindowKind::TuneDisplay, "Tune Display"},
    {eWindowKind::Autotune, "AUTOTUNE"},
    {eWindowKind::Scatter, "Scatter"},
    {eWindowKind::Comparator, "Comparator"},
};

} // namespace

wxString windowTag(eWindowKind kind)
{
    for (const auto& [tagged, tag] : kTags)
        if (tagged == kind)
            return tag;
    return {};
}

// The comparison is exact, case included. An empty tag, which `windowTag` gives for `None`,
// `Variables` and `Table`, matches no row.
std::optional<eWindowKind> windowKindOfTag(const wxString& tag)
{
    for (const auto& [kind, known] : kTags)
        if (tag == known)
            return kind;
    return std::nullopt;
}

eWindowId eWindowId::gauge(const wxString& userName, int channel)
{
    return {eWindowKind::Gauge, userName, userName, channel};
}

eWindowId eWindowId::logGraph(int n)
{
    // The number is the page counted from 0, while both texts count from 1: `logGraph(1)` gives
    // "Graph log 1", "1" and page 0.
    return {eWindowKind::LogGraph, wxString::Format("Graph log %d", n), wxString::Format("%d", n), n - 1};
}

eWindowId eWindowId::logGroup(const wxString& name)
{
    // A user group must carry its number even when it is looked up by name: "Custom 2" gives 2.
    // Any other name gets 0, by which `resolveLogGroup` tells the two sorts apart.
    for (int n = 1; n <= kUserLogGroupCount; ++n)
        if (const eWindowId id = userLogGroup(n); id.title == name)
            return id;
    return {eWindowKind::LogGroup, name, name, 0};
}

eWindowId eWindowId::userLogGroup(int n)
{
    const wxString name = wxString::Format("Custom %i", n);
    return {eWindowKind::LogGroup, name, name, n};
}

eWindowId eWindowId::scatter(int n)
{
    // Only the title counts from 1: `scatter(0)` gives "Scatter 1", "0" and 0.
    return {eWindowKind::Scatter, wxString::Format("Scatter %d", n + 1), wxString::Format("%d", n), n};
}

eWindowId eWindowId::scope()
{
    return {eWindowKind::Scope, "Scope", "0", 0};
}

eWindowId eWindowId::dyno()
{
    return {eWindowKind::Dyno, "Dyno", "0", 0};
}

eWindowId eWindowId::tuneDisplay()
{
    return {eWindowKind::TuneDisplay, "Tune Display", "0", 0};
}

eWindowId eWindowId::autotune()
{
    return {eWindowKind::Autotune, "Autotune", "0", 0};
}

eWindowId eWindowId::comparator()
{
    return {eWindowKind::Comparator, "Project comparator: ", "", 0};
}
