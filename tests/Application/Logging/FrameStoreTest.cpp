// Label: link
#include "Application/Logging/FrameStore.h"
#include "support/SampleFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

// A plain vector serves as the reference: each step makes the same appends and the same crop on
// both, then compares them whole. The generator has a fixed seed, so the step named in a failure
// comes up again with the same sizes on the next run.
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
        // The start is capped because the vector may not be erased past its end, while the count
        // goes to `crop` uncapped. With 2000 frames, a start of 1200 and a count of 3000, both
        // must end with 800 frames. The second `min` looks at the size after the erase and keeps
        // `resize` from adding empty frames.
        const std::size_t first = std::min<std::size_t>(random() % 1500, list.size());
        const std::size_t count = random() % 4000;
        store.crop(first, count);
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(first));
        list.resize(std::min(count, list.size()));
        ASSERT_TRUE(framesOf(store) == list) << "step " << step;
    }
}

// Readers may hold a frame's address while the store grows, so 5000 further frames must not
// relocate the first one. Growth leaves the revision alone, but clearing has to change it.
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

// Index 3 is the first one past three frames. The largest `std::size_t` would wrap to 0 in a
// bounds check that adds one to the index.
TEST(FrameStore, AnIndexOutsideGivesTheEmptyFrame)
{
    const eFrameStore store = numberedFrames(3);
    EXPECT_EQ(store[3], eLogFrame{});
    EXPECT_EQ(store[static_cast<std::size_t>(-1)], eLogFrame{});
    EXPECT_EQ(eFrameStore().newest(), eLogFrame{});
}

// The flag tells whether the newest frame stays. Frame 1 is appended after frame 0, its repeat is
// refused with false, and frame 2 then takes its place, which leaves 0 and 2.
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
        {"some bytes of a frame rewritten",
         [](eFrameStore& store) {
             // Flipping all eight bits changes the byte whatever it held, so the store is certain
             // to differ from its earlier copy.
             store.modify(5, {20, 1}).payload[20] ^= 0xff;
         }},
        {"filled in place",
         [](eFrameStore& store) {
             // The frame is written first and counted only by `commit`.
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
        // Without this check, a change that did nothing would let the snapshot comparison pass and
        // prove nothing.
        EXPECT_FALSE(framesOf(store) == before);
    }
}

// What a reader derived from some bytes of the frames at a revision holds as long as only other bytes have been
// rewritten since; any other change, or a rewrite that says nothing of its bytes, may have touched them.
TEST(FrameStore, KeepsTheBytesThatOnlyRewritesOfOtherBytesHaveComeSince)
{
    // A range is a start and a length, so this one covers bytes 100 to 103.
    constexpr eByteRange kRead{100, 4};
    // Announces the whole range for every frame but flips only one bit of its first byte: the
    // answer has to follow the announced range, not the bytes that really differ.
    const auto rewrite = [](eFrameStore& store, eByteRange bytes) {
        for (std::size_t index = 0; index < store.size(); ++index)
            store.modify(index, bytes).payload[static_cast<std::size_t>(bytes.start)] ^= 1;
    };
    const struct {
        const char* name;
        std::function<void(eFrameStore&)> change;
        bool keeps;
    } changes[] = {
        {"frames added and the newest replaced",
         [](eFrameStore& store) {
             // The frame replaced is one of the 1500 just appended, so the frames a reader saw
             // before are untouched.
             store.append(numberedFrames(1500));
             store.add(numberedFrame(-1), false);
         },
         true},
        {"the bytes before and after rewritten",
         [&](eFrameStore& store) {
             rewrite(store, {96, 4});
             rewrite(store, {104, 2});
         },
         true},
        {"rewrites of other bytes with frames added between",
         [&](eFrameStore& store) {
             // The ranges lie on both sides of bytes 100 to 103. Merging them into one span from
             // 10 to 301 would cover those bytes and wrongly give false.
             for (const int start : {10, 200, 10, 300, 200}) {
                 rewrite(store, {start, 2});
                 store.append(numberedFrames(700));
             }
         },
         true},
        {"a rewrite that overlaps by a byte",
         [&](eFrameStore& store) {
             // Covers bytes 103 and 104, so only 103 is shared.
             rewrite(store, {103, 2});
         },
         false},
        {"a rewrite of bytes that hold them",
         [&](eFrameStore& store) {
             rewrite(store, {0, 516});
         },
         false},
        {"one rewrite of them among many of others",
         [&](eFrameStore& store) {
             // The overlapping rewrite comes first and 60 harmless ones follow, so a store that
             // remembers only its latest rewrites must still answer false.
             rewrite(store, {101, 1});
             for (int start = 0; start < 60; ++start)
                 rewrite(store, {start, 1});
         },
         false},
        {"a rewrite that does not say which bytes", [](eFrameStore& store) { store.modify(7) = store[7]; }, false},
        {"a rewrite that does not say which bytes between rewrites of others",
         [&](eFrameStore& store) {
             rewrite(store, {10, 2});
             // The frame gets its own value back, yet the call names no bytes and so counts as
             // touching all of them.
             store.modify(7) = store[7];
             rewrite(store, {20, 2});
         },
         false},
        {"cropped", [](eFrameStore& store) { store.crop(1, store.size()); }, false},
        {"cleared and grown again",
         [](eFrameStore& store) {
             store.clear();
             store.append(numberedFrames(2500));
         },
         false},
        {"replaced by the same frames", [](eFrameStore& store) { store.replaceWith(store.snapshot()); }, false},
    };
    for (const auto& [name, change, keeps] : changes) {
        SCOPED_TRACE(name);
        eFrameStore store = numberedFrames(2500);
        rewrite(store, {50, 2});
        // Both values are taken after the rewrite above and before the change, so only what
        // `change` does lies between them and the question.
        const std::uint64_t lineage = store.lineage();
        const std::uint64_t revision = store.revision();
        change(store);
        EXPECT_EQ(store.keepsBytes(kRead, lineage, revision), keeps);
        EXPECT_EQ(store.snapshot().keepsBytes(kRead, lineage, revision), keeps);
        // Nothing has come since the current revision, so this holds even after a crop or a clear.
        EXPECT_TRUE(store.keepsBytes(kRead, store.lineage(), store.revision()));
        // A lineage the store does not know gives false, even in the cases that keep the bytes.
        EXPECT_FALSE(store.keepsBytes(kRead, lineage + 1000, revision));
    }

    // Readers that only look at the revision still see every rewrite.
    eFrameStore store = numberedFrames(10);
    const std::uint64_t revision = store.revision();
    store.modify(3, kRead);
    EXPECT_NE(store.revision(), revision);
}

TEST(FrameStore, AppendingAStoreTakesOverItsBlocksOnlyWhereTheyLineUp)
{
    // Stores that end inside a block, on its end or are empty; the appended one laid out to line up or not.
    for (const int before : {0, 1, 1023, 1024, 1500}) {
        for (const int added : {0, 1, 100, 1024, 3000}) {
            for (const bool linedUp : {false, true}) {
                SCOPED_TRACE(testing::Message() << before << " + " << added << ", lined up " << linedUp);
                eFrameStore store = numberedFrames(before);
                std::vector<eLogFrame> expected = framesOf(store);
                eFrameStore other;
                // Room has to be left before the first append, since it decides where in a block
                // the frames begin. Seven places more put them out of step with the end of
                // `store`.
                other.leaveRoom(linedUp ? store.tailOffset() : store.tailOffset() + 7);
                for (int number = 0; number < added; ++number) {
                    other.append(numberedFrame(5000 + number));
                    expected.push_back(numberedFrame(5000 + number));
                }
                // Both snapshots are taken before the move, as `other` is not read after it.
                const eFrameStore otherBefore = other.snapshot();
                const eFrameStore storeBefore = store.snapshot();
                store.append(std::move(other));
                EXPECT_TRUE(framesOf(store) == expected);
                // Shared blocks are copied before either side writes them.
                for (std::size_t index = 0; index < store.size(); index += 333)
                    store.modify(index) = numberedFrame(-1);
                store.append(numberedFrame(-2));
                // `expected` splits at `before`: with 1023 and 100 frames, the first 1023 belong
                // to `storeBefore` and the last 100 to `otherBefore`. Neither may show the
                // rewritten frames or the one appended last.
                EXPECT_TRUE(framesOf(otherBefore) == std::vector(expected.begin() + before, expected.end()));
                EXPECT_TRUE(framesOf(storeBefore) == std::vector(expected.begin(), expected.begin() + before));
                // The last append was not added to `expected`, so the store is one longer and that
                // frame sits at index `expected.size()`.
                EXPECT_EQ(store.size(), expected.size() + 1);
                EXPECT_EQ(store[expected.size()], numberedFrame(-2));
            }
        }
    }
}
