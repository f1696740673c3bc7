#include "UI/Workspace/Commands.h"

#include "Core/Link/Communication.h"
#include "UI/Workspace/CommandCatalogue.h"
#include "UI/Workspace/QyxFrame.h"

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
    const eCommandRule rule = menuCommand(id).rule;
    if (rule != eCommandRule::Developer || holds(rule))
        m_handlers[id] = std::move(handler);
}

bool eCommandTable::isInstalled(eCommandId id) const
{
    return m_handlers.contains(id);
}

bool eCommandTable::isEnabled(eCommandId id) const
{
    const auto handler = m_handlers.find(id);
    if (handler == m_handlers.end() || !holds(menuCommand(id).rule))
        return false;
    const auto& condition = handler->second.isEnabled;
    return !condition || condition();
}

bool eCommandTable::isCheckable(eCommandId id) const
{
    const auto handler = m_handlers.find(id);
    return handler != m_handlers.end() && handler->second.isChecked;
}

bool eCommandTable::isChecked(eCommandId id) const
{
    const auto handler = m_handlers.find(id);
    return handler != m_handlers.end() && handler->second.isChecked && handler->second.isChecked();
}

bool eCommandTable::run(eCommandId id) const
{
    if (!isEnabled(id))
        return false;
    m_handlers.at(id).run();
    return true;
}

void eCommandTable::clear()
{
    m_handlers.clear();
}
