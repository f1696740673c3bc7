#pragma once

#include "Platform/Status.h"

#include <cstdint>
#include <set>
#include <span>
#include <vector>

class eMemoryMap;
class wxXmlNode;

/// What a load of the functions could not use.
struct eSkippedFunctions {
    /// Those left empty, which the file would otherwise have set.
    std::set<int> functions;
    /// Names every skipped element; empty when there were none.
    wxString warning;
};

/// An operator record can hold codes beyond the last.
enum class eUserOperatorCode : std::uint8_t {
    IsTrue,
    IsFalse,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    And,
    Or,
    Xor,
    AndBitwise,
    XorBitwise,
    Flash,
    Pulse,
    Toggle,
    SetResetLatch,
    Changed,
    Hysteresis,
};

enum class eUserFunctionAction : std::uint8_t {
    SetOutputOnly,
    RevLimiter,
    IgnitionCorrection,
    CheckEngine,
    KillEngine
};

/// What a user function drives.
struct eUserFunction {
    /// Up to 8 Latin-1 characters are stored.
    wxString name;
    /// 0 is virtual; 1 to 22 are the ECU's outputs.
    int output = 0;
    bool invert = false;
    eUserFunctionAction action = eUserFunctionAction::SetOutputOnly;
    /// The rev limit or the ignition correction.
    int value = 0;

    bool operator==(const eUserFunction&) const = default;
};

/// One condition. A function is the OR of its groups, and a group the AND of its operators.
struct eUserFunctionOperator {
    /// In `flags`: the pool entry belongs to a function.
    static constexpr int kInUse = 1;

    eUserOperatorCode code = eUserOperatorCode::IsTrue;
    /// The guid of the first input channel; 10 bits.
    int channelIdx = 0;
    /// A constant, a mask or the guid of the second channel; signed, 16 bits.
    int value = 0;
    /// Tenths of a second, 10 bits each. Toggle, latch and hysteresis keep other settings in these bits.
    int timeOn = 0;
    int timeOff = 0;
    int flags = 0;
    int orGroup = 0;

    bool operator==(const eUserFunctionOperator&) const = default;
};

/// The logic programs in a model's table "userFunctions", read and rewritten in place.
///
/// Without that table, or with an index that does not exist, reading gives empty values and writing does nothing. A
/// function whose operators lie outside the pool, as in a damaged image, has none. Undo and upload are the caller's
/// business: see eModelEdit.
class eUserFunctions {
public:
    static constexpr int kFunctionCount = 12;
    static constexpr int kPoolSize = 32;
    static constexpr int kMaxOperatorsPerFunction = 31;
    static constexpr int kOrGroupCount = 8;
    static constexpr int kOperatorCodeCount = 19;
    static constexpr int kNameLength = 8;
    static constexpr int kBlockSize = 380;

    explicit constexpr eUserFunctions(eMemoryMap& map) : m_map(map) {}

    /// Whether the model's present definition has user functions.
    bool hasBlock() const { return !block().empty(); }

    eUserFunction getFunction(int function) const;
    void setFunction(int function, const eUserFunction& settings);
    wxString getFunctionName(int function) const;
    void setFunctionName(int function, const wxString& name);
    /// "Fn 3" becomes "Fn 3 (Fan)" once that function has a name.
    wxString decorateOutputName(const wxString& label) const;

    int getNumOps(int function) const;
    std::vector<eUserFunctionOperator> getOperators(int function) const;
    eUserFunctionOperator getOperator(int function, int index) const;
    /// Replaces an operator, its group included.
    void setOperator(int function, int index, eUserFunctionOperator replacement);
    int countFreeOperators() const;

    /// Appends to the function. When it or the pool is full, tells the user and returns false.
    bool insertOperator(int function, int group, eUserFunctionOperator newOperator);
    void removeOperator(int function, int index);
    void removeAllOperators(int function);

    int getOrGroup(int function, int index) const { return getOperator(function, index).orGroup; }
    void setOrGroup(int function, int index, int group);
    int countOperatorsInGroup(int function, int group) const;
    /// One more than the highest group in use.
    int getOrGroupCount(int function) const;
    /// Renumbers the function's groups from 0 without gaps.
    void compactOrGroups(int function);

    /// The first such function from `start` on, or -1. Only an operator's first channel counts.
    int findFunctionUsingChannel(int start, int guid) const;
    int findFunctionByOutput(int start, int output) const;

    /// Appends an element "userFunctions" with these functions, unless there are none.
    void saveXML(wxXmlNode* parent, const std::set<int>& functions) const;
    void saveAllXML(wxXmlNode* parent) const;
    /// Replaces the block from the child "userFunctions", or empties it when there is none. An element whose id or
    /// operators do not fit the block is skipped, and its function is left empty.
    eSkippedFunctions loadXML(const wxXmlNode* root);

    static wxString getOperatorName(eUserOperatorCode code);

private:
    std::span<std::uint8_t> block() const;
    void replaceOperators(int function, std::span<const eUserFunctionOperator> operators);

    eMemoryMap& m_map;
};

/// Over `g_memoryMap` and `g_compareMemoryMap`.
extern eUserFunctions g_userFunctions;
extern eUserFunctions g_compareUserFunctions;

/// The position just before the number in a label such as "Fn 12", or -1.
int findFunctionNumberPos(const wxString& text);
/// The index of the function that such a label names, or -1.
int parseFunctionNumber(const wxString& text);
