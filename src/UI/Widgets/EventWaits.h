#pragma once

#include <functional>

/// Runs the event loop, so that the windows and the link go on, for as long as `step` answers true. False when
/// `endEventWaits` ended it first: the program is closing, and the caller must leave the windows alone.
bool runEventsWhile(const std::function<bool()>& step);

/// Has every `runEventsWhile` under way return, each once the dialogs that run inside it have ended. True when one
/// was under way: closing must wait for it, as for a modal dialog, for its caller's window would go from under it.
bool endEventWaits();
