#pragma once

#include <utility>

/// The widths that the two labels at a pane's top may take, side by side in `room` pixels, when they need `left`
/// and `right`: what they need while both fit; else the one that fits in half keeps its width and the other has the
/// rest; else half each.
std::pair<int, int> shareLabelRoom(int left, int right, int room);
