#pragma once

#include <vector>

/// The ids of the numbered options. Yes/no options hold zero or non-zero.
enum class eOption {
    AutopositionWindows = 0,
    AutosaveLog = 1,
    GaugesSize = 2,         ///< 0 small, 1 medium, 2 big
    GaugesStyle = 3,        ///< 1 to 3
    Table2dColour = 4,      ///< see unpackColour
    Table2dDefaultSize = 5, ///< 0 small, 1 medium, 2 big
    StrategyKnockSensors = 6,
    StrategyBoost = 7,
    StrategyDbw = 8,
    StrategyTractionControl = 9,
    StrategyVvt = 10,
    StrategyNitrous = 11,
    StrategyDsg = 12,
    StrategyEp = 13,
    StrategyTimers = 14,
    DisplaySystemTime = 15,
    ConditionalLoggingEnabled = 16,
    ConditionalLoggingMinTps = 17,
    ConditionalLoggingMaxTps = 18,
    ConditionalLoggingMinMap = 19,
    ConditionalLoggingMaxMap = 20,
    ConditionalLoggingMinRpm = 21,
    ConditionalLoggingMaxRpm = 22,
    StopLoggingWhenPaused = 23,
    EnableToolbar = 24,
    RealTimeAutotuneAlgorithm = 25,
    RealTimeAutotuneDelay = 26, ///< milliseconds
    RealTimeKpower = 27,        ///< percent
    LogDisplayMinMark = 28,
    LogDisplayMaxMark = 29,
    UsedUnits = 30, ///< read it through eAppConfig::isImperialUnits
    HelpFormat = 31,
    MarkModifiedCells = 32,
    Cubic3dGraph = 33,
    DontAskOnExit = 34,
    DefaultGaugeType = 35, ///< 0 round, 1 value, 2 bar
    LoadEcuDesktops = 36,
    HelpLanguage = 37,
    LogDisplayFrequency = 39,
    Filled2dTables = 40,
    Table3dHistoryLineTime = 41, ///< seconds
    Table3dHistoryLinesVisible = 42,
    UiLanguage = 43,
};

struct eAppOption {
    eOption id;
    const char* key; ///< the attribute that holds it in "config.xml"
    int value;
};

/// Every option with its default value, in the order of "config.xml".
std::vector<eAppOption> defaultOptions();
