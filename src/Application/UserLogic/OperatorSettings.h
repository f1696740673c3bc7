#pragma once

#include "Application/Settings/PropertyItem.h"
#include "Application/UserLogic/UserFunctions.h"

class eLogMapEntry;

/// An operator as the user edits it: times in seconds, values in the display units of the first channel.
struct eOperatorSettings {
    int operation = 0;
    /// Guids.
    int channel1 = 1;
    int channel2 = 1;
    float constant = 0;
    float threshold = 0;
    float lowerValue = 0;
    float upperValue = 0;
    float trueDelay = 0;
    float falseDelay = 0;
    float onTime = 1;
    float offTime = 1;
    int count = 1;
    /// Each 0 or 1.
    int edge = 0;
    int retrigger = 0;
    int defaultState = 0;
    int polarity = 0;

    eUserOperatorCode code() const { return static_cast<eUserOperatorCode>(operation); }
    /// Whether the operation is one of `first` to `last`.
    bool isAmong(eUserOperatorCode first, eUserOperatorCode last) const { return code() >= first && code() <= last; }
    bool isBitwise() const { return isAmong(eUserOperatorCode::AndBitwise, eUserOperatorCode::XorBitwise); }

    bool operator==(const eOperatorSettings&) const = default;
};

/// What the rows that hold a value of the first channel accept and show.
struct eOperandFormat {
    eNumberRange range;
    int decimals = 0;
    wxString unit;
};

inline constexpr eUserFunctionOperator kNewOperator{.channelIdx = 1, .timeOn = 1, .timeOff = 1};

eOperatorSettings loadOperator(const eUserFunctionOperator& record);
/// `record` with the settings packed into it. Numbers are rounded and limited to their fields.
eUserFunctionOperator storeOperator(const eOperatorSettings& settings, eUserFunctionOperator record);

eOperandFormat operandFormat(const eOperatorSettings& settings);

/// The raw upper value of a hysteresis, which is signed if its channel is.
int hysteresisUpperValue(const eUserFunctionOperator& record);
