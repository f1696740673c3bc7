// Label: pins
#include "Application/Parameters/UserComment.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

TEST(UserComment, IsStoredAsLatin1InOneUndoStep)
{
    eMemoryMap map;
    defineModel(map, "", "<symbol name='commentData' width='64' storage='ubyte'/>");
    writeUserComment(map, wxString('x', 64));
    // A comment of 64 characters fills the table and leaves no room for a terminator.
    EXPECT_EQ(readUserComment(map), wxString('x', 64));
    writeUserComment(map, L"98 \u00B0C\n\u03BB");
    // Nothing of the longer old text may follow the new one. The degree sign exists in Latin-1,
    // the lambda does not.
    EXPECT_EQ(readUserComment(map), L"98 \u00B0C\n?");
    map.undoList.undo();
    EXPECT_EQ(readUserComment(map), wxString('x', 64));

    EXPECT_EQ(readUserComment(eMemoryMap()), std::nullopt);
}

TEST(UserComment, KeepsOfAnInsertionWhatThereIsRoomFor)
{
    const wxString half('a', 30);
    const eLimitedText pasted = limitUserComment(half + half, half + "0123456789" + half);
    // The 60 characters around it leave room for four of the ten inserted, and the caret goes
    // behind those, 30 + 4 = 34.
    EXPECT_EQ(pasted.text, half + "0123" + half);
    EXPECT_EQ(pasted.caret, 34U);

    const wxString full('a', 64);
    EXPECT_EQ(limitUserComment(full, "b" + full).text, full);
    EXPECT_EQ(limitUserComment("", full + "bc").text, full);
}
