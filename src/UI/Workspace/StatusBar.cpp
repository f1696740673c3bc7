/*
 * Paints a strip of fields from state that the setters merely store before asking for a repaint.
 * The fields are built anew from that state for the picture as well as for the label text, so
 * wording and order come from one place. Painting puts the logging field at the right end first
 * and then fills the remaining room from the left. A free function turns an operation's outcome
 * into a notice here or a failure report.
 */
#include "UI/Workspace/StatusBar.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Workspace/QyxFrame.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/translation.h>

namespace {

constexpr int kNoticeMilliseconds = 5000;
constexpr int kPadding = 10;
constexpr int kGap = 6;
constexpr int kInset = 4;
constexpr double kBadgeTint = 0.16;

} // namespace

eStatusBar::eStatusBar(wxWindow* parent)
{
    // Set before Create, so the style is in place when the native window comes into being. With it
    // nothing is erased ahead of a paint event, so OnPaint must cover the whole area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE);
    // At a scale of 1 and a character height of 16 this gives 16 + 14 = 30. OnPaint takes 1 for
    // the line and 4 each at top and bottom, which leaves fields 21 high.
    SetMinSize({wxDefaultCoord, GetCharHeight() + scaled(3 * kInset + 2)});
    Bind(wxEVT_PAINT, &eStatusBar::OnPaint, this);
    m_noticeTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        m_notice.clear();
        Refresh();
    });
}

void eStatusBar::setLinkStatus(const eLinkStatus& status)
{
    m_status = status;
    Refresh();
}

void eStatusBar::showNotice(const wxString& text)
{
    m_notice = text;
    m_noticeTimer.StartOnce(kNoticeMilliseconds);
    Refresh();
}

void eStatusBar::setHint(const wxString& text)
{
    m_hint = text;
    Refresh();
}

// The order is a ranking: OnPaint stops at the first field that finds too little room, so the hint
// or notice, which comes last, is the first to go.
std::vector<eStatusBar::eField> eStatusBar::leadingFields() const
{
    const auto badge = [](const wxString& text, eTone tone) { return eField{text, tone, nullptr, true}; };
    std::vector<eField> fields;
    switch (m_status.state) {
    case eLinkState::Searching:
        fields.push_back(
            badge(wxGetTranslation("Disconnected"), m_status.reason.empty() ? eTone::TextMuted : eTone::Warning));
        if (!m_status.reason.empty())
            fields.push_back({m_status.reason});
        break;
    case eLinkState::Connecting:
        fields.push_back(badge(wxGetTranslation("Connecting..."), eTone::Warning));
        if (m_status.waitsForWindow)
            fields.push_back({getText(eText::WaitingForOpenWindow)});
        break;
    case eLinkState::Declined:
        fields.push_back(badge(wxGetTranslation("Disconnected"), eTone::Warning));
        fields.push_back({wxGetTranslation("Plug the ECU in again to connect")});
        break;
    case eLinkState::Connected:
        fields.push_back(m_status.isLoggingOnly ? badge(wxGetTranslation("Logging only"), eTone::Warning)
                                                : badge(wxGetTranslation("Connected"), eTone::Good));
        fields.push_back({g_deviceManager.getDeviceName(), eTone::Text, "vehicle"});
        fields.push_back({"FW " + firmwareVersionText(m_status.firmwareVersion), eTone::Text, "chip"});
        if (m_status.droppedFrames > 0)
            fields.push_back({formatText(eText::FaultyFramesDropped, m_status.droppedFrames), eTone::Warning});
        break;
    }
    // Outside the switch, so alarms and saving progress show whatever the link state. A negative
    // percentage adds no field, while 0 does.
    for (const int channel : m_status.alarms)
        fields.push_back({g_logMap.getUserName(channel), eTone::Danger, "alarm", true});
    if (m_status.autosavePercent >= 0)
        fields.push_back({wxString::Format(wxGetTranslation("Saving the log %d %%"), m_status.autosavePercent),
                          eTone::Text, "save"});
    // A hint covers the notice without clearing it; the notice comes back if the hint goes before
    // the timer fires.
    if (!m_hint.empty())
        fields.push_back({m_hint});
    else if (!m_notice.empty())
        fields.push_back({m_notice, eTone::Text, "tick"});
    return fields;
}

std::optional<eStatusBar::eField> eStatusBar::loggingField() const
{
    if (m_status.state != eLinkState::Connected)
        return {};
    // Asked before the condition, so stale data hides the condition's last result.
    if (m_status.isStale)
        return eField{wxGetTranslation("No new live data"), eTone::Warning, nullptr, true};
    if (m_status.loggingCondition == eLoggingCondition::Holds)
        return eField{wxGetTranslation("Log condition met"), eTone::Good, nullptr, true};
    if (m_status.loggingCondition == eLoggingCondition::Fails)
        return eField{wxGetTranslation("Log condition not met"), eTone::Danger, nullptr, true};
    return eField{wxGetTranslation("Live data"), eTone::TextMuted, "logCategory"};
}

wxString eStatusBar::GetLabel() const
{
    wxString label;
    for (const eField& field : leadingFields())
        label << (label.empty() ? "" : " | ") << field.text;
    const std::optional<eField> logging = loggingField();
    return logging ? label + " | " + logging->text : label;
}

// Has to add up the same parts, in the same font, as drawField lays out, or text is cut although
// there is room. With an icon 16 wide and text 50 wide, at a scale of 1: 6 + (16 + 6) + 50 + 10 =
// 88.
int eStatusBar::widthOf(wxDC& dc, const eField& field) const
{
    dc.SetFont(themeFont(field.isBadge ? eFontRole::SmallBold : eFontRole::Small));
    const int symbol = field.icon || field.isBadge ? g_iconRegistry.iconSize() + scaled(kGap) : 0;
    return scaled(kGap) + symbol + dc.GetTextExtent(field.text).x + scaled(kPadding);
}

void eStatusBar::drawField(wxDC& dc, const eField& field, const wxRect& area) const
{
    const wxColour colour = themeColour(field.tone);
    const int iconSize = g_iconRegistry.iconSize();
    const int middle = area.y + area.height / 2;
    int x = area.x + scaled(kGap);

    dc.SetPen(*wxTRANSPARENT_PEN);
    if (field.isBadge) {
        dc.SetBrush(blend(themeColour(eTone::Panel), colour, kBadgeTint));
        dc.DrawRoundedRectangle(area, area.height / 2.0);
    }
    if (field.icon) {
        dc.DrawBitmap(g_iconRegistry.getBundle(field.icon).GetBitmapFor(this), x, middle - iconSize / 2);
    } else if (field.isBadge) {
        dc.SetBrush(colour);
        dc.DrawCircle(x + iconSize / 2, middle, iconSize / 4);
    }
    if (field.icon || field.isBadge)
        x += iconSize + scaled(kGap);

    dc.SetFont(themeFont(field.isBadge ? eFontRole::SmallBold : eFontRole::Small));
    dc.SetTextForeground(colour);
    // The 1 keeps the width positive in a tight area. Flags of 0 leave an ampersand in a name as
    // it is instead of taking it for a mnemonic.
    const wxString text = wxControl::Ellipsize(field.text, dc, wxELLIPSIZE_END, std::max(1, area.GetRight() - x), 0);
    dc.DrawText(text, x, middle - dc.GetCharHeight() / 2);
}

void eStatusBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(themeColour(eTone::Panel));
    dc.Clear();
    dc.SetPen(themeColour(eTone::Border));
    dc.DrawLine(0, 0, GetClientSize().x, 0);

    wxRect room = wxRect(0, 1, GetClientSize().x, GetClientSize().y - 1).Deflate(scaled(kGap), scaled(kInset));
    if (const std::optional<eField> logging = loggingField()) {
        const int width = widthOf(dc, *logging);
        // Once the width is taken off, GetRight() + 1 is where the field begins: a room from 6
        // with width 588 and a field of 100 leaves 488, so the field covers 494 to 593.
        room.width -= width;
        drawField(dc, *logging, {room.GetRight() + 1, room.y, width, room.height});
    }
    for (const eField& field : leadingFields()) {
        // A field wider than the rest is squeezed, and drawField shortens its text. In a room 21
        // high, a width below 42 ends the loop.
        const int width = std::min(widthOf(dc, field), room.width - scaled(kGap));
        if (width < 2 * room.height)
            break;
        drawField(dc, field, {room.x, room.y, width, room.height});
        room.x += width + scaled(kGap);
        room.width -= width + scaled(kGap);
    }
}

bool reportOutcome(const eStatus& status, const wxString& confirmation)
{
    // Without a main window a success passes without a notice.
    if (status && g_mainFrame)
        g_mainFrame->statusBar().showNotice(confirmation);
    return !reportFailure(status);
}
