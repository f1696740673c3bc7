#pragma once

#include <array>
#include <optional>
#include <vector>

class eMemoryMap;

/// A function whose switching on the user must be warned of, however it came: an edit, undo, a loaded or imported
/// project, a wizard or the ECU's own data.
enum class eSafetyNotice { CruiseControl, ElectronicThrottle, HighPrecisionTrigger };

/// Remembers which of those functions the model has on.
class eSafetyWatch {
public:
    /// Those switched on since the last look. The first look only takes note.
    std::vector<eSafetyNotice> switchedOn(const eMemoryMap& map);

private:
    std::array<std::optional<bool>, 3> m_wasOn;
};
