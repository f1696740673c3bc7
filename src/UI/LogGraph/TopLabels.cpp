/*
 * Places a pane's top labels by the sizes of their sprites. The whole texts are measured first,
 * the width left after insets and gap is shared out, and a caption too wide for its share is then
 * cut. The box comes from the text as finally cut, so a label may be narrower than its share.
 */
#include "UI/LogGraph/TopLabels.h"

#include "Application/Logging/LabelShares.h"

namespace {

/// Between the two labels of a pane.
constexpr int kLabelGap = 2 * kLabelInset;

wxString fitted(eTextSprites& sprites, const eTopLabel& label, int share)
{
    const wxString whole = label.joined(label.caption);
    const int wholeWidth = sprites.get(whole, label.style).logicalSize().x;
    if (wholeWidth <= share || label.caption.empty())
        return whole;
    // The value and the blank; the boxes' padding cancels out.
    const int valueWidth = wholeWidth - sprites.get(label.caption, label.style).logicalSize().x;
    // With a share of 100, a whole label of 130 and a caption of 90, value and blank take 40, so
    // the caption gets 60. Should the joined text still measure 103, the next try has 57. Room
    // shrinks at each retry, so the loop ends, at the latest with an empty caption.
    for (int room = share - valueWidth;;) {
        const wxString caption = sprites.shortened(label.caption, label.style, room);
        const wxString text = label.joined(caption);
        const int over = sprites.get(text, label.style).logicalSize().x - share;
        // With no caption left there is nothing more to cut: the bare value is returned even if it
        // is wider than the share.
        if (over <= 0 || caption.empty())
            return text;
        room -= over;
    }
}

} // namespace

wxString eTopLabel::joined(const wxString& shownCaption) const
{
    if (value.empty() || shownCaption.empty())
        return value + shownCaption;
    return isLeft ? value + ' ' + shownCaption : shownCaption + ' ' + value;
}

std::array<std::optional<eShownLabel>, 2> layTopLabels(eTextSprites& sprites,
                                                       const std::array<std::optional<eTopLabel>, 2>& labels, int width)
{
    const auto needs = [&](const std::optional<eTopLabel>& label) {
        return label ? sprites.get(label->joined(label->caption), label->style).logicalSize().x : 0;
    };
    // In a pane 200 wide, two labels share 200 - 6 - 6 = 188 and a single one has 194; a missing
    // label needs 0.
    const bool hasBoth = labels[0] && labels[1];
    const auto [left, right] =
        shareLabelRoom(needs(labels[0]), needs(labels[1]), width - 2 * kLabelInset - (hasBoth ? kLabelGap : 0));

    std::array<std::optional<eShownLabel>, 2> shown;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        if (!labels[index])
            continue;
        const eTopLabel& label = *labels[index];
        // A label alone may take the whole width.
        const int share = hasBoth ? (index == 0 ? left : right) : left + right;
        const wxString text = fitted(sprites, label, share);
        const wxSize size = sprites.get(text, label.style).logicalSize();
        shown[index] = {text, {label.isLeft ? kLabelInset : width - kLabelInset - size.x, 0, size.x, size.y}};
    }
    return shown;
}
