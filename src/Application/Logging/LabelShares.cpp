/*
 * Splits a width between two labels; when neither fits in half, an odd pixel goes right: 101 gives
 * 50 and 51.
 */
#include "Application/Logging/LabelShares.h"

#include <algorithm>

std::pair<int, int> shareLabelRoom(int left, int right, int room)
{
    room = std::max(room, 0);
    if (left + right <= room)
        return {left, right};
    const int half = room / 2;
    if (left <= half)
        return {left, room - left};
    if (right <= room - half)
        return {room - right, right};
    return {half, room - half};
}
