#include "UI/Parameters/UserNamesWnd.h"

#include "Application/Parameters/MemoryMap.h"
#include "Application/WorkspaceEvents.h"

namespace {

constexpr eColour kRowColours[] = {{239, 239, 239}, {255, 255, 255}};

} // namespace

eUserNamesWnd::eUserNamesWnd(wxWindow* parent, const eUserNamesGroup& group)
    : ePropertyWindow(parent, group.title), m_firstSlot(group.firstSlot), m_names(group.slotCount)
{
    for (int row = 0; row < group.slotCount; ++row) {
        const int slot = m_firstSlot + row;
        m_names[row] = g_memoryMap.userNames.getUserName(slot);
        addItem(ePropertyItem::editableText(eUserNames::defaultNames()[slot], &m_names[row]), kRowColours[row % 2]);
    }
}

void eUserNamesWnd::OnOK()
{
    for (int row = 0; row < std::ssize(m_names); ++row)
        g_memoryMap.userNames.setUserName(m_firstSlot + row, m_names[row]);
    workspaceEvents().modelChanged({});
    ePropertyWindow::OnOK();
}
