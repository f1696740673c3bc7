// Label: scope
#include "Application/Scope/ScopePalette.h"
#include "Application/Scope/ScopeScene.h"
#include "Application/Scope/ScopeTrace.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using enum eScopeCode;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Checks the boxes and labels that layOutScope places for a capture, without drawing anything.
// sceneOf turns a capture into a trace and lays it out in a panel 1000 pixels wide; textsOf,
// rectOf and boxesOf then pick labels by text and boxes by palette colour. The colour is what
// tells one kind of box from another here, so the expectations depend on the palette keeping those
// kinds distinct.
const eScopePalette& kPalette = scopePalette(false);

eScopeScene sceneOf(const eScopeData& data, double traceLength = 500)
{
    eScopeViewport viewport{.height = kScopeMinHeight};
    viewport.view.setWidth(1000);
    viewport.view.setTraceLength(traceLength);
    // Text is measured as 6 pixels a character and 12 high, so the expected positions don't depend
    // on the fonts of the machine.
    return layOutScope(eScopeTrace(data), viewport, [](const wxString& text, const eScopeFont&) {
        return eSize{6 * static_cast<int>(text.size()), 12};
    });
}

std::vector<wxString> textsOf(const eScopeScene& scene)
{
    std::vector<wxString> texts;
    for (const eScopeLabel& label : scene.labels)
        texts.push_back(label.text);
    return texts;
}

// A missing label is recorded as a failure and gives an empty rectangle, so the caller's own
// checks still run. With equal texts the first label wins.
eRect rectOf(const eScopeScene& scene, const wxString& text)
{
    const auto label = std::ranges::find(scene.labels, text, &eScopeLabel::text);
    EXPECT_NE(label, scene.labels.end()) << text;
    return label != scene.labels.end() ? label->rect : eRect();
}

// Keeps the order of the scene, which lets callers use front() and back() for the first and last
// box of a kind.
std::vector<eRect> boxesOf(const eScopeScene& scene, eColour colour)
{
    std::vector<eRect> boxes;
    for (const eScopeBox& box : scene.boxes) {
        if (box.colour == colour)
            boxes.push_back(box.rect);
    }
    return boxes;
}

/// Thirty-six teeth, one a millisecond, with the first top dead centre on tooth 20.
eScopeData withTeeth(const std::multimap<int, eScopeCode>& eventsAfterTooth)
{
    eScopeData data{.firstTriggerTooth = 20, .numTeeth = 36, .numCylinders = 4, .firingOrderNibbles = {0x01}};
    data.appendInfo(eScopeInfo::ToothCounter, 0);
    for (int tooth = 0; tooth < 50; ++tooth) {
        const auto stamp = static_cast<std::uint16_t>(tooth * 500);
        data.append(Tooth, stamp);
        // The event gets the stamp of its tooth and so falls exactly on it. Events under the same
        // key keep the order they were listed in, which puts an opening before its closing.
        for (auto [event, end] = eventsAfterTooth.equal_range(tooth); event != end; ++event)
            data.append(event->second, stamp);
    }
    return data;
}

TEST(ScopeScene, TitlesNameTheEdgesInBothLayoutsOfTheFlags)
{
    // The first two rows leave the 0x80 bit clear and the last two set it; BOTH is expected only
    // in the latter. Bit 0x10 is set in 0x15 as well as in 0x92, yet CAM#2 reads RISING in one and
    // BOTH in the other.
    const std::tuple<std::uint8_t, const char*, const char*, const char*> cases[] = {
        {0x00, "PRIM TRIGGER, FALLING", "CAM#1,FALLING", "CAM#2,FALLING"},
        {0x15, "PRIM TRIGGER, RISING", "CAM#1,FALLING", "CAM#2,RISING"},
        {0x8C, "PRIM TRIGGER, FALLING", "CAM#1,BOTH", "CAM#2,RISING"},
        {0x92, "PRIM TRIGGER, FALLING", "CAM#1,RISING", "CAM#2,BOTH"},
    };
    for (const auto& [flags, primary, cam1, cam2] : cases)
        EXPECT_THAT(textsOf(sceneOf({.edgeFlags = flags})),
                    IsSupersetOf({primary, cam1, cam2, "Ignition", "Injection"}));
}

TEST(ScopeScene, TheTimeAxisStaysUnderTheTraceAtAnyZoom)
{
    const eScopeScene scene = sceneOf({}, 720);
    // The label 70 stands at 70 ms, or 700 units: 700 * 1000 / 720 = 972 pixels. The last major
    // grid line must land on the same pixel.
    EXPECT_NEAR(rectOf(scene, "70").centre().x, 972, 1);
    EXPECT_EQ(boxesOf(scene, kPalette.majorGrid).back().x, 972);

    const eScopeScene far = sceneOf({}, 3333);
    EXPECT_THAT(textsOf(far), IsSupersetOf({"33", "66"}));
    EXPECT_TRUE(boxesOf(far, kPalette.minorGrid).empty());
}

TEST(ScopeScene, CrowdedTeethAreNumberedInSteps)
{
    EXPECT_THAT(textsOf(sceneOf(withTeeth({}))), IsSupersetOf({"0", "1", "49"}));
    // At length 500 the teeth are 20 pixels apart and a two-digit number is 12 wide, so all fit.
    // At 1000 they are 10 apart, and numbers have to be left out.
    EXPECT_THAT(textsOf(sceneOf(withTeeth({}), 1000)), testing::AllOf(Contains("48"), Not(Contains("49"))));
    EXPECT_EQ(boxesOf(sceneOf(withTeeth({})), kPalette.primary).front().width, 2);
}

TEST(ScopeScene, CamsShowAngleRatioToothAndSquareWave)
{
    eScopeData data = withTeeth({{22, Cam1}, {26, Cam1}, {36, Cam1}, {41, Cam2}});
    const eScopeScene scene = sceneOf(data);
    // With 36 teeth a tooth is 10 degrees, counted from tooth 20: the cams on teeth 26, 36 and 41
    // read 60, 160 and 210.
    EXPECT_THAT(textsOf(scene), IsSupersetOf({"60", "160", "210"}));
    // The gaps between the three Cam1 edges are 4 and 10 teeth, a ratio of 2.5. It is placed at
    // tooth 31, halfway through the second gap, and 31 * 20 = 620.
    EXPECT_EQ(rectOf(scene, "2.5").x, 620);
    EXPECT_THAT(textsOf(scene), Contains("41").Times(2));
    EXPECT_EQ(boxesOf(scene, kPalette.cams[0]).size(), 3U);

    data.camLabelMode = 3;
    data.edgeFlags = eScopeData::kExtendedFlags | eScopeData::kCam1Both;
    EXPECT_THAT(textsOf(sceneOf(data)), Not(Contains(testing::AnyOf("160", "2.5"))));
    // With both edges recorded the line changes level at each one: up to pixel 440 (tooth 22) at
    // one height, then to 520 (tooth 26) at the other. The pieces share pixel 440, hence the
    // widths 441 and 81.
    EXPECT_THAT(boxesOf(sceneOf(data), kPalette.cams[0]), IsSupersetOf({eRect{0, 98, 441, 1}, eRect{440, 141, 81, 1}}));
}

TEST(ScopeScene, PulsesAreLabelledAndACdiHasItsAngleInFront)
{
    eScopeData data = withTeeth({{17, CoilCharge}, {21, Spark}, {30, InjectorOpen}, {30, InjectorClose}});
    const eScopeScene scene = sceneOf(data);
    // The charge runs from tooth 17 to 21, which is 4 ms, and its middle is tooth 19, at pixel
    // 380.
    EXPECT_EQ(rectOf(scene, "4.0 ms").centre().x, 380);
    // The spark on tooth 21 is one tooth past top dead centre, at pixel 420, and its label starts
    // 4 pixels further on.
    EXPECT_EQ(rectOf(scene, L"10.0 °ATDC").x, 424);
    // The injector closes on tooth 30, 100 degrees after top dead centre, which reads as 720 - 100
    // = 620 before the next. It opens at the same stamp, so a pulse of no length must still be
    // labelled.
    EXPECT_THAT(textsOf(scene), IsSupersetOf<wxString>({"!", L"620.0 °BTDC"}));
    EXPECT_THAT(textsOf(scene), Contains("Cyl #1").Times(2));
    EXPECT_EQ(boxesOf(scene, kPalette.topDeadCentre).size(), 2U);
    EXPECT_EQ(boxesOf(scene, kPalette.expectedSpark).size(), 3U);

    data.edgeFlags = 0x08;
    // The label now ends 4 pixels before the pulse starts at tooth 17, which is pixel 340.
    EXPECT_EQ(rectOf(sceneOf(data), L"10.0 °ATDC").right(), 336);
}

TEST(ScopeScene, TheLastInjectorClearsTheTimeAxis)
{
    eScopeData data;
    data.appendInfo(eScopeInfo::InjectorChannel, 7);
    data.append(InjectorOpen, 0);
    data.append(InjectorClose, 2000);
    const eScopeScene scene = sceneOf(data);
    EXPECT_LE(boxesOf(scene, kPalette.injection.end).back().bottom(), boxesOf(scene, kPalette.axis).back().y);
}

TEST(ScopeScene, AnyBytesStayInsideThePanel)
{
    // The fixed seed repeats the same bytes on each run, so a failing round can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        eScopeData::Bytes bytes{};
        // Even rounds draw from all byte values; odd rounds draw 0 to 5, which makes zero and very
        // small settings common.
        std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random() % (round % 2 == 0 ? 256 : 6)); });
        eScopeData data = eScopeData::fromBytes(bytes);
        data.entryCount = eScopeData::kMaxEntries;
        data.codeNibbles[0] = 0x0F;
        data.stamps[0] = 0;
        // Every third round passes a trace length of 0 and the others use the length of the trace
        // itself, so a layout without a length must stay inside the panel too.
        for (const eScopeBox& box : sceneOf(data, round % 3 == 0 ? 0 : eScopeTrace(data).length).boxes)
            ASSERT_TRUE(box.rect.x >= 0 && box.rect.right() <= 1000 && box.rect.bottom() <= kScopeMinHeight);
    }
}

} // namespace
