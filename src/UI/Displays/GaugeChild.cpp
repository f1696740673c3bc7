/*
 * Wraps one gauge in a document window and keeps the window's shape in step with the gauge's type.
 * Type changes come from the context menu, the options of a new window or a restored desktop, and
 * each path sets the type before it works out a size. Data changes also square a dial's body
 * again, while live ticks only refresh the gauge.
 */
#include "UI/Displays/GaugeChild.h"

#include "Common/Texts.h"
#include "UI/Widgets/LogChannelWindow.h"
#include "UI/Widgets/MenuActions.h"
#include "UI/Widgets/Theme.h"

#include <wx/menu.h>

namespace {

constexpr int kLeastWindowSide = 100;
constexpr int kLeastDialSide = 128;

struct eStoredState {
    static constexpr std::int32_t kLayout = 0;
    std::int32_t gaugeType;
};
static_assert(isDesktopStateLaidOut<eStoredState, 0, std::int32_t>(),
              "The gauge's stored state changed: bump its kLayout, then list its fields here");

constexpr std::pair<eText, eGaugeType> kTypeEntries[] = {
    {eText::GaugeRound, eGaugeType::Round},
    {eText::GaugeValue, eGaugeType::Value},
    {eText::GaugeBar, eGaugeType::Bar},
};

constexpr std::pair<eText, eGaugeSize> kSizeEntries[] = {
    {eText::SizeSmall, eGaugeSize::Small},
    {eText::SizeMedium, eGaugeSize::Medium},
    {eText::SizeBig, eGaugeSize::Big},
};

// Raises a side that is too short, so that a dial asked to be 100 wide becomes 128 by 128 at a
// display scale of 1.
wxSize dialSize(int side)
{
    side = std::max(side, scaled(kLeastDialSide));
    return {side, side};
}

} // namespace

eGaugeChild::eGaugeChild(int channel) : m_gauge(new eGauge(body(), channel))
{
    setIcon("gauge");
    SetMinSize({kLeastWindowSide, kLeastWindowSide});
    setContent(m_gauge);
    m_gauge->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent&) { showContextMenu(); });
    // Passing the current type reads the channel again and squares a dial's body; the live update
    // below leaves the size alone.
    subscribeForLife(eWindowChange::Data, [this] { fitGaugeType(m_gauge->gaugeType()); });
    subscribeForLife(eWindowChange::Live, [this] { m_gauge->updateLive(); });
}

void eGaugeChild::setGaugeType(eGaugeType type)
{
    m_gauge->setGaugeType(type);
    // The shorter side decides: a body of 300 by 200 becomes 200 by 200. Value boxes and bars keep
    // the size they have.
    if (type == eGaugeType::Round)
        setBodySize(dialSize(std::min(bodySize().x, bodySize().y)));
}

void eGaugeChild::fitGaugeType(eGaugeType type)
{
    m_gauge->setGaugeType(type);
    // A restored desktop gives the window its place among others: growing to the least dial would cover a neighbour.
    if (type == eGaugeType::Round) {
        // Unlike `dialSize`, this has no lower limit: a body of 100 by 90 becomes 90 by 90.
        const int side = std::min(bodySize().x, bodySize().y);
        setBodySize({side, side});
    }
}

void eGaugeChild::setGaugeSize(eGaugeSize size)
{
    const eGaugeType type = m_gauge->gaugeType();
    const wxSize preset = scaled(toWx(presetGaugeSize(type, size)));
    // The preset is the size of a dial's body, but of the whole window for the other types, so
    // their frame is taken off.
    setBodySize(type == eGaugeType::Round ? preset : preset - decorationSize());
}

eDesktopState eGaugeChild::getDesktopState() const
{
    return eDesktopState::from(eStoredState{static_cast<std::int32_t>(m_gauge->gaugeType())});
}

// The base class goes first, since `fitGaugeType` squares whatever body size the window has by
// then. The narrowing cast keeps just the low byte of the stored number, so 256 would read as 0.
void eGaugeChild::setDesktopState(const eDesktopState& state)
{
    eChildFrame::setDesktopState(state);
    fitGaugeType(toGaugeType(static_cast<std::uint8_t>(state.as<eStoredState>().gaugeType)));
}

void eGaugeChild::prepareShow()
{
    // The type has to be set before the size, because `setGaugeSize` picks its preset by the
    // gauge's current type.
    m_gauge->setGaugeType(toGaugeType(g_appConfig.getOption(eOption::DefaultGaugeType)));
    setGaugeSize(toGaugeSize(g_appConfig.getOption(eOption::GaugesSize)));
}

wxSize eGaugeChild::constrainBodySize(wxSize proposed, wxSize start, eFramePart edge) const
{
    // Boxes and bars may take any proposed shape. For a dial, the dragged edge and the size at the
    // start of the drag settle one side, which then gets the least dial size as its floor.
    if (m_gauge->gaugeType() != eGaugeType::Round)
        return proposed;
    return dialSize(draggedDialSide(fromWx(proposed), fromWx(start), edge));
}

bool eGaugeChild::keepsSquareBody() const
{
    return m_gauge->gaugeType() == eGaugeType::Round;
}

void eGaugeChild::showContextMenu()
{
    // `PopupMenu` returns only after the menu has closed, so the menu and the actions bound to it
    // can live on the stack.
    wxMenu menu;
    wxMenu& types = appendSubmenu(menu, getText(eText::GaugeType));
    for (const auto& entry : kTypeEntries)
        appendAction(types, getText(entry.first), [this, entry] { setGaugeType(entry.second); });
    wxMenu& sizes = appendSubmenu(menu, getText(eText::Size));
    for (const auto& entry : kSizeEntries)
        appendAction(sizes, getText(entry.first), [this, entry] { setGaugeSize(entry.second); });
    appendAction(menu, getText(eText::ChannelProperties), [this] { showChannelSettings(m_gauge->channel()); });
    m_gauge->PopupMenu(&menu);
}
