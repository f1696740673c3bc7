/*
 * Offers a wizard that makes an axis's bins anew, and two ways to see which tables share those
 * bins. All of them draw on usersOf for the list of tables. The wizard edits a recipe taken from
 * the view and, on OK, regenerates the bins and reports a refusal; the usage functions only read.
 */
#include "UI/Tables/AxisDialogs.h"

#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Tables/AxisBins.h"
#include "Application/Tables/AxisUsers.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Widgets/WindowPrompts.h"

#include <algorithm>

namespace {

constexpr int kDialogWidth = 450;
constexpr int kNoLabelWidth = 5;

std::vector<wxString> usersOf(const eTable3DCfg& view, eAxis axis)
{
    // An axis without bins has no users, so callers need not test for bins first.
    return view.bins(axis) ? collectAxisUsers(view.model(), *view.bins(axis)) : std::vector<wxString>();
}

// Takes the list by value because it sorts it. An empty list adds nothing, not even the category
// heading.
void listAxisUsers(ePropertyWindow& window, std::vector<wxString> users, const wxString& prefix)
{
    if (users.empty())
        return;
    window.addCategory(prefix + "Other tables which uses same Axis definition:");
    std::ranges::sort(users);
    for (const wxString& path : users)
        window.addItem(ePropertyItem::note(path));
}

} // namespace

void runBinsWizard(eTable3DCfg& view, eAxis axis)
{
    // The axis must have bins; callers see to that.
    const eMemoryMapTblEntry& bins = *view.bins(axis);
    eBinsRecipe recipe = eBinsRecipe::of(view, axis);
    // The choice item works on an int, so the curve is copied out here and cast back after OK.
    int curve = static_cast<int>(recipe.curve);
    const ePropertyChoices curves{{"Linear interpolation", static_cast<int>(eBinsCurve::Linear)},
                                  {"Exponential interpolation #1", static_cast<int>(eBinsCurve::Exponential1)},
                                  {"Exponential interpolation #2", static_cast<int>(eBinsCurve::Exponential2)}};

    ePropertyWindow window(dialogParent(), bins.desc + " Bins Wizard");
    // Both ends get the same limits, taken from the bins. The items point into the recipe, so the
    // entered numbers are already there when it is used below.
    for (const auto& [label, end] : {std::pair{" min value", &recipe.minimum}, {" max value", &recipe.maximum}}) {
        const ePropertyItem& item = window.addItem({bins.desc + label, end, bins.getMinValue(), bins.getMaxValue(), 1});
        // The wizard is metric whatever the headers show, so it says what its numbers are.
        window.setPropertyUnits(item, bins.unit);
        // Bins with a divider above 1 can hold fractions and show two decimals; with a divider of
        // 1 they show whole numbers.
        window.setPropertyPrecision(item, bins.divider > 1 ? 2 : 0);
    }
    window.addItem({"Interpolation type", curves, &curve});
    listAxisUsers(window, usersOf(view, axis), {});
    // A cancel leaves here, before any bin is changed.
    if (!window.fitToContent(kDialogWidth))
        return;
    recipe.curve = static_cast<eBinsCurve>(curve);
    reportRefusedBins(regenerateBins(view, axis, recipe));
}

void showAxisUsage(const eTable3DCfg& view)
{
    const std::vector<wxString> xUsers = usersOf(view, eAxis::X);
    std::vector<wxString> yUsers = usersOf(view, eAxis::Y);
    // A table found for both axes is listed once, under X: with A and B for X, and B and C for Y,
    // the Y list shows only C.
    std::erase_if(yUsers, [&](const wxString& path) { return std::ranges::find(xUsers, path) != xUsers.end(); });

    ePropertyWindow window(dialogParent(), "Axis usage in Tables", eButtonLayout::OkOnly);
    listAxisUsers(window, xUsers, "( X Axis ) ");
    listAxisUsers(window, yUsers, "( Y Axis ) ");
    window.fitToContent(kDialogWidth, kNoLabelWidth);
}

wxString axisUsageTip(const eTable3DCfg& view, eAxis axis)
{
    wxString list;
    // The line break goes before each path, so the heading added below keeps a line to itself.
    // With no users the result is empty, without a heading.
    for (const wxString& path : usersOf(view, axis))
        list << "\n" << path;
    return list.empty() ? list : getText(eText::AxisAlsoUsedIn) + list;
}

void reportRefusedBins(const eStatus& status)
{
    // Does nothing on success, so a caller can pass on any status unchecked.
    if (!status)
        userPrompts().showMessage(
            {.text = status.reason(), .caption = getText(eText::Error), .icon = eMessageIcon::Error});
}
