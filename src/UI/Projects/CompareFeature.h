#pragma once

/// The project comparator, and the export and import of selected data.
void installCompareFeature();
