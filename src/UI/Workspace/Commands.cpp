/*
 * Keeps the handlers that features install, indexed by command id, and decides whether a command
 * may run. It runs only while its handler is installed, the catalogue's rule for it holds and the
 * handler's own condition, if it has one, agrees. The rule is looked up and tested afresh on each
 * query, so a change in the link's state shows the next time a menu asks.
 */
#include "UI/Workspace/Commands.h"

#include "Core/Link/Communication.h"
#include "UI/Workspace/CommandCatalogue.h"
#include "UI/Workspace/QyxFrame.h"

#include <algorithm>

eCommandTable g_commands;

namespace {

bool holds(eCommandRule rule)
{
    switch (rule) {
    case eCommandRule::Idle:
        return g_communication.state() != eLinkState::Connecting && !g_communication.isLoggingOnly();
    case eCommandRule::Connected:
        return g_communication.isWritable();
    case eCommandRule::Developer:
        return g_mainFrame && g_mainFrame->developerMode();
    case eCommandRule::Always:
        break;
    }
    return true;
}

} // namespace

void eCommandTable::install(eCommandId id, eCommandHandler handler)
{
    // A developer command is dropped silently here when developer mode is off or there is no main
    // frame yet, and has to be installed again to appear. The other rules do not stop an
    // installation; they only decide later whether the command is enabled.
    const eCommandRule rule = menuCommand(id).rule;
    if (rule != eCommandRule::Developer || holds(rule)) {
        const auto index = static_cast<std::size_t>(id);
        // Made whole at once, so that a command that installs another does not move its own handler while it runs.
        if (m_handlers.size() <= index)
            m_handlers.resize(std::max(index + 1, commandCatalogue().size()));
        m_handlers[index] = std::move(handler);
    }
}

const eCommandHandler* eCommandTable::find(eCommandId id) const
{
    // The pointer returned leads into m_handlers, so it holds only until an install enlarges the
    // vector or clear empties the slot.
    const auto index = static_cast<std::size_t>(id);
    return index < m_handlers.size() && m_handlers[index] ? &*m_handlers[index] : nullptr;
}

bool eCommandTable::isInstalled(eCommandId id) const
{
    return find(id) != nullptr;
}

bool eCommandTable::isEnabled(eCommandId id) const
{
    const eCommandHandler* handler = find(id);
    if (!handler || !holds(menuCommand(id).rule))
        return false;
    return !handler->isEnabled || handler->isEnabled();
}

bool eCommandTable::isCheckable(eCommandId id) const
{
    const eCommandHandler* handler = find(id);
    return handler && handler->isChecked;
}

bool eCommandTable::isChecked(eCommandId id) const
{
    const eCommandHandler* handler = find(id);
    return handler && handler->isChecked && handler->isChecked();
}

bool eCommandTable::run(eCommandId id) const
{
    if (!isEnabled(id))
        return false;
    find(id)->run();
    return true;
}

void eCommandTable::clear()
{
    for (std::optional<eCommandHandler>& handler : m_handlers)
        handler.reset();
}
