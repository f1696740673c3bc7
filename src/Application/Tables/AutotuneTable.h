#pragma once

#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Tables/Autotune.h"

#include <array>

/// One way to look at the results of a run.
struct eAutotuneView {
    const char* label;
    const char* icon;
    const char* title;
    int eAutotuneCell::*value;
    int decimals;
    float divisor;
    const char* unit;
    /// The extent of such values; colours stay pale while they differ by a small part of it.
    float fullScale;
};

inline constexpr auto kAutotuneViews = std::to_array<eAutotuneView>({
    {"Show VE table", "ve", "Autotune - PROPOSED VE", &eAutotuneCell::proposedVe, 1, 10, "%", 400},
    {"Show lambda/AFR", "lambda", "Autotune - ACTUAL LAMBDA/AFR", &eAutotuneCell::actualLambda, 3, 1000, "", 2},
    {"Show num samples", "sum", "Autotune - NUM SAMPLES", &eAutotuneCell::sampleCount, 0, 1, "", 400},
    {"Show lambda/AFR difference", "diff", "Autotune - LAMBDA/AFR DIFFERENCE", &eAutotuneCell::lambdaDifference, 3,
     1000, "", 1},
    {"Show VE tables difference", "vediff", "Autotune - VE DIFFERENCE", &eAutotuneCell::veDifference, 1, 10, "%", 100},
});

/// Results as a table of their own, outside the model, for a grid and a surface to show.
class eAutotuneTable {
public:
    /// Takes a copy of the results, laid out like `veTable`, and binds `view` to it.
    void show(const eAutotune& results, const eAutotuneView& kind, const eMemoryMapTblEntry& veTable,
              eTable3DCfg& view);

private:
    eMemoryMapTblEntry m_entry;
    std::vector<std::uint8_t> m_image;
    std::vector<int> m_appliedCells;
    std::vector<int> m_noResultCells;
};
