// Label: link
#include "Application/Logging/FrameStore.h"
#include "support/SampleFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

TEST(FrameStore, AgreesWithAPlainListThroughAppendsAndCrops)
{
    std::mt19937 random(1);
    eFrameStore store;
    std::vector<eLogFrame> list;
    int next = 0;
    for (int step = 0; step < 60; ++step) {
        for (auto count = random() % 2500; count > 0; --count) {
            list.push_back(numberedFrame(next++));
            store.append(list.back());
        }
        const std::size_t first = std::min<std::size_t>(random() % 1500, list.size());
        const std::size_t count = random() % 4000;
        store.crop(first, count);
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(first));
        list.resize(std::min(count, list.size()));
        ASSERT_TRUE(framesOf(store) == list) << "step " << step;
    }
}

TEST(FrameStore, GrowingMovesNoFrameAndKeepsTheRevision)
{
    eFrameStore store = numberedFrames(1);
    const eLogFrame* first = &store[0];
    const auto revision = store.revision();
    store.append(numberedFrames(5000));
    EXPECT_EQ(&store[0], first);
    EXPECT_EQ(store.revision(), revision);

    store.clear();
    EXPECT_NE(store.revision(), revision);
}

TEST(FrameStore, AnIndexOutsideGivesTheEmptyFrame)
{
    const eFrameStore store = numberedFrames(3);
    EXPECT_EQ(store[3], eLogFrame{});
    EXPECT_EQ(store[static_cast<std::size_t>(-1)], eLogFrame{});
    EXPECT_EQ(eFrameStore().newest(), eLogFrame{});
}

TEST(FrameStore, ALiveFrameIsAppendedReplacedOrDropped)
{
    eFrameStore store;
    EXPECT_TRUE(store.add(numberedFrame(0), false)); // the first frame is always kept
    EXPECT_TRUE(store.add(numberedFrame(1), true));
    EXPECT_FALSE(store.add(numberedFrame(1), true));
    EXPECT_TRUE(store.add(numberedFrame(2), false));
    EXPECT_TRUE(framesOf(store) == std::vector({numberedFrame(0), numberedFrame(2)}));
}

TEST(FrameStore, ASnapshotKeepsItsFramesWhateverTheStoreDoesNext)
{
    const std::pair<const char*, std::function<void(eFrameStore&)>> changes[] = {
        {"a frame kept", [](eFrameStore& store) { store.add(numberedFrame(-1), true); }},
        {"the newest frame replaced", [](eFrameStore& store) { store.add(numberedFrame(-1), false); }},
        {"a frame rewritten", [](eFrameStore& store) { store.modify(5) = numberedFrame(-1); }},
        {"filled in place",
         [](eFrameStore& store) {
             store.spareRoom().front() = numberedFrame(-1);
             store.commit(1);
         }},
        {"cropped, then grown over the old frames",
         [](eFrameStore& store) {
             store.crop(300, 200);
             store.append(numberedFrames(3000, 0));
         }},
        {"cleared, then grown",
         [](eFrameStore& store) {
             store.clear();
             store.append(numberedFrames(3000, 0));
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        eFrameStore store = numberedFrames(2500);
        const std::vector<eLogFrame> before = framesOf(store);
        const eFrameStore snapshot = store.snapshot();
        change(store);
        EXPECT_TRUE(framesOf(snapshot) == before);
        EXPECT_EQ(snapshot.firmwareVersion, 3073);
        EXPECT_FALSE(framesOf(store) == before);
    }
}
