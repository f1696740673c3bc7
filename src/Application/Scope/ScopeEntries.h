#pragma once

class eScopeTrace;

/// Gives the entries of `trace.data` their times and sorts them into the trace's empty lists.
void readScopeEntries(eScopeTrace& trace);
