/*
 * Keeps the viewing angles in bounds and maps arrow keys through them. Both key methods read one
 * arrow table: the first turns the view by it, the second rotates an arrow by the current yaw, so
 * that cursor keys still follow the screen after a turn.
 */
#include "Application/Tables/SurfaceCamera.h"

#include <wx/defs.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kFullTurn = 360;
constexpr int kMinPitch = -30;
constexpr int kMaxPitch = 80;
constexpr int kKeyStep = 5;

struct eArrow {
    int keyCode;
    int right;
    int up;
};

constexpr std::array kArrows{eArrow{WXK_LEFT, -1, 0}, eArrow{WXK_RIGHT, 1, 0}, eArrow{WXK_UP, 0, 1},
                             eArrow{WXK_DOWN, 0, -1}};

const eArrow* findArrow(int keyCode)
{
    const auto* const found = std::ranges::find(kArrows, keyCode, &eArrow::keyCode);
    return found != kArrows.end() ? found : nullptr;
}

} // namespace

void eSurfaceCamera::turn(int yawBy, int pitchBy)
{
    // The remainder keeps its sign, so yaw may be negative: -182 turned by -180 gives -362, stored
    // as -2.
    yaw = (yaw + yawBy) % kFullTurn;
    pitch = std::clamp(pitch + pitchBy, kMinPitch, kMaxPitch);
}

bool eSurfaceCamera::handleKey(eKeyStroke key)
{
    if (!key.alt || key.ctrl || key.shift)
        return false;
    if (const eArrow* arrow = findArrow(key.keyCode)) {
        turn(arrow->right * kKeyStep, -arrow->up * kKeyStep);
        return true;
    }
    if (key.keyCode != WXK_HOME && key.keyCode != WXK_END)
        return false;
    *this = {};
    // Half a turn on top of the defaults just restored: -182 becomes -2.
    if (key.keyCode == WXK_END)
        turn(kFullTurn / 2, 0);
    return true;
}

int eSurfaceCamera::turnedArrow(int keyCode) const
{
    const eArrow* arrow = findArrow(keyCode);
    if (!arrow)
        return keyCode;
    const double angle = -yaw * 2 * std::numbers::pi / kFullTurn;
    const double leftward = std::cos(angle) * arrow->right - std::sin(angle) * arrow->up;
    const double downward = std::cos(angle) * arrow->up + std::sin(angle) * arrow->right;
    // The longer component decides. At yaw -2 the angle is 2 degrees: Right gets leftward 0.999
    // and downward 0.035, and so becomes Left.
    if (std::abs(leftward) >= std::abs(downward))
        return leftward > 0 ? WXK_LEFT : WXK_RIGHT;
    return downward < 0 ? WXK_UP : WXK_DOWN;
}
