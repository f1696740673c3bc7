#pragma once

#include <wx/string.h>

#include <optional>

enum class eWindowKind {
    None, ///< not restored from the desktops file: undo list, memory map view
    Variables,
    Table,
    Gauge,
    LogGraph,
    LogGroup,
    Scope,
    Dyno,
    TuneDisplay,
    Autotune,
    Scatter,
    Comparator,
};

/// The kind's name in the desktops file; empty for kinds stored under their block's name, or not at all.
wxString windowTag(eWindowKind kind);
std::optional<eWindowKind> windowKindOfTag(const wxString& tag);

/// Names a document window that edits no parameter block, whether it is open or not.
struct eWindowId {
    eWindowKind kind = eWindowKind::None;
    wxString title;
    wxString secondName; ///< tells the windows of one kind apart
    int number = 0;      ///< gauge: channel index; log graph: page; scatter plot: 0 or 1; user log group: 1 to 3

    static eWindowId gauge(const wxString& userName, int channel);
    /// Log graphs count from 1.
    static eWindowId logGraph(int n);
    /// "Custom 1" to "Custom 3" name the user log groups.
    static eWindowId logGroup(const wxString& name);
    /// User log groups count from 1.
    static eWindowId userLogGroup(int n);
    /// Scatter plots count from 0.
    static eWindowId scatter(int n);
    static eWindowId scope();
    static eWindowId dyno();
    static eWindowId tuneDisplay();
    static eWindowId autotune();
    static eWindowId comparator();
};
