#include "UI/Settings/LogbookWindow.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Widgets/WindowPrompts.h"

namespace {

constexpr eColour kRowColours[] = {{248, 248, 248}, {239, 239, 255}};
constexpr eColour kCalibrationColour{64, 240, 64};

class ePropertyWindowLogBook : public ePropertyWindow {
public:
    ePropertyWindowLogBook(const eLogbook& logbook, bool highlightCalibration)
        : ePropertyWindow(dialogParent(), "Logbook", eButtonLayout::ResetClose)
    {
        const eLogMapEntry* errors = g_logMap.findEntry(channels::cel);
        addRow("Maximum RPM", logbook.maxRpm);
        addRow("Maximum MAP(kPa)", logbook.maxMap);
        addRow("Maximum CLT(C)", logbook.maxClt);
        addRow("Maximum IAT(C)", logbook.maxIat);
        addRow("Time on full throttle (s)", logbook.fullThrottleSeconds);
        addRow("Maximum EGT", logbook.maxEgt);
        addRow("Maximum VSS", logbook.maxVss);
        if (errors)
            addRow("Error codes", errors->getListLabel(logbook.errorBits));
        else
            addRow("Error codes", logbook.errorBits);
        addRow("WDR cntr", logbook.watchdogResets);
        addRow("WBO cal", logbook.wboCalibration, highlightCalibration);
        addRow("Last make permanent", logbook.lastMakePermanent.text());
    }

    bool wasReset = false;

private:
    template <class Value>
    void addRow(const wxString& label, const Value& value, bool isHighlighted = false)
    {
        const eColour tint = kRowColours[m_rowCount++ % 2];
        addItem(ePropertyItem::fixedText(label, wxString() << value), isHighlighted ? kCalibrationColour : tint);
    }

    void OnReset() override { reset(eText::AskResetLogbook, &eCommunication::sendResetLogbook); }
    void OnResetErrors() override { reset(eText::AskClearErrorCodes, &eCommunication::sendClearErrorCodes); }

    void reset(eText question, bool (eCommunication::*send)())
    {
        if (userPrompts().showMessage({.text = getText(question),
                                       .caption = getText(eText::PleaseConfirm),
                                       .buttons = eButtons::YesNo,
                                       .icon = eMessageIcon::Question}) != eAnswer::Yes)
            return;
        wasReset = (g_communication.*send)();
        if (wasReset)
            EndModal(wxID_OK);
        else
            showError(getText(eText::LogbookCommandNotDone));
    }

    int m_rowCount = 0;
};

bool hasWideBandSensor()
{
    const eMemoryMapEntry* type = g_memoryMap.findVariable(vars::oxygenSensorType);
    return type && type->getListValueLabel().Contains("LSU");
}

} // namespace

bool showEcuLogbookWindow(bool highlightCalibration)
{
    if (!g_communication.isConnected()) {
        userPrompts().showMessage(
            {.text = getText(eText::LogbookNeedsConnection), .caption = getText(eText::Information)});
        return false;
    }
    if (!g_communication.readLogbook())
        userPrompts().showMessage({.text = getText(eText::LogbookReadFailed), .caption = getText(eText::Information)});
    ePropertyWindowLogBook window(g_communication.logbook(), highlightCalibration);
    window.fitToContent(330, 170);
    return window.wasReset;
}

void calibrateWbo()
{
    if (!hasWideBandSensor()) {
        userPrompts().showMessage({.text = getText(eText::WboSelectSensor), .caption = getText(eText::WboCalibration)});
        return;
    }
    if (userPrompts().showMessage({.text = getText(eText::WboCalibrationInstructions),
                                   .caption = getText(eText::WboCalibration),
                                   .buttons = eButtons::OkCancel}) != eAnswer::Ok)
        return;
    if (!g_communication.sendCalibrateWbo()) {
        showError(getText(eText::CalibrationNotDone));
        return;
    }
    userPrompts().showMessage({.text = getText(eText::WboCalibrated), .caption = getText(eText::WboCalibration)});
    showEcuLogbookWindow(true);
}
