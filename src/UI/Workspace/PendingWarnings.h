#pragma once

#include <vector>

class wxWindow;

/// A safety notice that waits for the next tick, so that the edit which raised it can finish.
enum class ePendingWarning { None, CruiseControl, ElectronicThrottle, HighPrecisionTrigger };

/// The safety notices raised since the last tick, each once.
class ePendingWarnings {
public:
    void add(ePendingWarning warning);
    /// Shows and forgets them; with no window they are only forgotten.
    void show(wxWindow* window);
    void clear() { m_warnings.clear(); }

private:
    std::vector<ePendingWarning> m_warnings;
};
