#include "Core/Link/PortFinder.h"

#include "Common/UserPrompts.h"

#include <algorithm>
#include <utility>

namespace {
/// Both models' descriptions begin so; an ECU of the other model is worth a message too.
constexpr const char* kUsbDescriptionPrefix = "QYX";
} // namespace

std::optional<eFoundPort> ePortFinder::openNext()
{
    const std::vector<eUsbAdapter> adapters = candidates();
    std::erase_if(m_troubles, [&](const auto& entry) {
        return std::ranges::find(adapters, entry.first, &eUsbAdapter::path) == adapters.end();
    });
    if (adapters.empty())
        return std::nullopt;

    const eUsbAdapter& adapter = adapters[m_turn++ % adapters.size()];
    eOpenedPort port = openSerialPort(adapter.path);
    if (port.channel) {
        m_troubles.erase(adapter.path);
        return eFoundPort{std::move(port.channel), adapter.serial};
    }

    // For a moment after it is plugged in, a port is often root's alone or being probed: only a repeat counts.
    eTrouble& trouble = m_troubles[adapter.path];
    if (std::exchange(trouble.error, port.error) != port.error)
        trouble.isReported = false;
    else if (port.error != ePortError::Missing && !std::exchange(trouble.isReported, true))
        showError(describePortError(adapter.path, port.error));
    return std::nullopt;
}

std::vector<eUsbAdapter> ePortFinder::candidates() const
{
    if (!m_portName.empty())
        return {{m_portName, {}, {}}};

    std::vector<eUsbAdapter> adapters = listUsbAdapters();
    std::erase_if(adapters,
                  [](const eUsbAdapter& adapter) { return !adapter.description.StartsWith(kUsbDescriptionPrefix); });
    return adapters;
}
