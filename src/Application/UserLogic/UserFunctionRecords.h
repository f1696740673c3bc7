#pragma once

#include "Application/UserLogic/UserFunctions.h"

// The bytes of the user functions block: twelve function records, then the pool of operator records. Callers pass a
// whole block and indices that exist.

/// The pool entries that a function claims.
struct ePoolRun {
    int first = 0;
    int count = 0;

    bool operator==(const ePoolRun&) const = default;
};

eUserFunction readFunctionRecord(std::span<const std::uint8_t> block, int function);
void writeFunctionRecord(std::span<std::uint8_t> block, int function, const eUserFunction& settings);

ePoolRun readStoredRun(std::span<const std::uint8_t> block, int function);
void writeStoredRun(std::span<std::uint8_t> block, int function, ePoolRun run);

/// The stored run, but empty when it leaves the pool or the functions before it have left no room for it.
ePoolRun readUsableRun(std::span<const std::uint8_t> block, int function);

eUserFunctionOperator readOperatorRecord(std::span<const std::uint8_t> block, int poolIndex);
void writeOperatorRecord(std::span<std::uint8_t> block, int poolIndex, const eUserFunctionOperator& record);
