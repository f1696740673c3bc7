// Label: scope
#include "Application/Scope/ScopeDocument.h"
#include "Application/Scope/ScopeFile.h"
#include "Common/Bytes.h"
#include "support/FileFaults.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <wx/datetime.h>
#include <wx/utils.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <numeric>

namespace {

// Checks that a scope capture survives being saved as a gzip file, that odd files are taken or
// refused whole, and which title goes with the result. The fixture fills a capture with known
// bytes; content() builds the expected plain file by hand and gzipped() compresses such text. Both
// gzipped() and the tests write to the same path, so a later write replaces the earlier file.
class ScopeFile : public testing::Test {
protected:
    ScopeFile()
    {
        std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
        scope.setCapture(eScopeData::fromBytes(bytes));
    }

    // The length 4 is passed because a view made from the literal alone would end at its first
    // zero byte.
    std::string content(std::string_view version = {"\1\0\0\0", 4}) const
    {
        return "\x80\x60\x30\x10" + std::string(version) + std::string(asChars(bytes));
    }

    std::string gzipped(const std::string& plain) const
    {
        gzFile file = gzopen(path.utf8_str(), "wb");
        gzwrite(file, plain.data(), static_cast<unsigned>(plain.size()));
        gzclose(file);
        return readTestFile(path);
    }

    eTempHome home;
    // Members are built in order of declaration, so home must stay above path, which asks for the
    // home directory. The %d in the name would be mangled if a message used the path as a format
    // string.
    const wxString path = wxGetHomeDir() + "/100%d.qyxgscp3";
    eScopeData::Bytes bytes{};
    eScopeDocument scope;
};

TEST_F(ScopeFile, IsAGzipOfHeaderAndCaptureAndReadsBack)
{
    expectSafeSave(path, [&] { return static_cast<bool>(scope.saveScopeFile(path)); });

    std::string inflated(1000, '\0');
    gzFile file = gzopen(path.utf8_str(), "rb");
    inflated.resize(static_cast<std::size_t>(gzread(file, inflated.data(), 1000)));
    // gzread hands plain data through unchanged, so the comparison below would also pass for an
    // uncompressed file; gzdirect rules that out and needs the file still open.
    EXPECT_FALSE(gzdirect(file));
    gzclose(file);
    EXPECT_EQ(inflated, content());

    eScopeDocument opened;
    ASSERT_TRUE(opened.loadScopeFile(path));
    EXPECT_EQ(opened.trace().data.toBytes(), bytes);
}

TEST_F(ScopeFile, AnyVersionAndAnyTailAreAccepted)
{
    for (const std::string& plain : {content({"\0\0\0\0", 4}), content({"\2\0\0\0", 4}), content() + "more"})
        EXPECT_EQ(decodeScopeFile(asBytes(gzipped(plain))), scope.trace().data);
}

TEST_F(ScopeFile, ARefusedFileChangesNothing)
{
    const std::string whole = gzipped(content());
    std::string wrongChecksum = whole;
    // A gzip file ends in a four-byte checksum and a four-byte length, so the sixth byte from the
    // end is in the checksum and the length stays right.
    wrongChecksum[whole.size() - 6] ^= 1;
    std::string zlibWrapped(1000, '\0');
    uLongf size = zlibWrapped.size();
    compress(reinterpret_cast<Bytef*>(zlibWrapped.data()), &size, asBytes(content()).data(), content().size());

    eScopeDocument shown;
    // The whole list is built before the loop starts, so the files gzipped() leaves at path don't
    // disturb the cases. One document takes them all, so a trace or title left by any refused file
    // would show.
    for (const std::string& file :
         {std::string(), content(), zlibWrapped, whole.substr(0, whole.size() / 2), wrongChecksum,
          gzipped(content().substr(0, 661)), gzipped(content("\xFF\xFF\xFF\xFF")), gzipped('x' + content())}) {
        writeTestFile(path, file);
        EXPECT_TRUE(shown.loadScopeFile(path).reason().Contains(path)) << file.size();
        EXPECT_EQ(shown.trace().data, eScopeData());
        EXPECT_EQ(shown.title(), "Scope  ");
    }
}

TEST_F(ScopeFile, TheTitleTellsTheSettingsAndTheFileUntilTheNextCapture)
{
    eScopeData::Bytes record{};
    // Byte 648 holds the ignition angle in half degrees: 20 reads as 10.0, and 0xFB below, which
    // is -5 when signed, as -2.5. The firing order is read low nibble first, so 0x31, 0x24 gives
    // 1-3-4-2.
    std::ranges::copy(std::array<std::uint8_t, 12>{1, 0, 0, 1, 60, 36, 4, 0, 20, 0, 0x31, 0x24}, record.begin() + 640);
    const wxString settings =
        "Scope Num tooth: 36, First trigger tooth: 1, Trigger angle: 60, Num cylinders: 4, Inv phase: 0  Ign angle: ";
    scope.setCapture(eScopeData::fromBytes(record));
    ASSERT_TRUE(scope.saveScopeFile(path));
    ASSERT_TRUE(scope.loadScopeFile(path));
    EXPECT_EQ(scope.title(), settings + "10.0 1-3-4-2 " + path);

    record[648] = 0xFB;
    record[649] = 0x20;
    scope.setCapture(eScopeData::fromBytes(record));
    EXPECT_EQ(scope.title(), settings + "-2.5 1-3-4-2 CDI pulse  ");
}

TEST(ScopeFileName, HasNoLeadingZeros)
{
    // The parts are 2024, 3, 5, then 9 and 7, joined without padding.
    EXPECT_EQ(defaultScopeFileName(wxDateTime(5, wxDateTime::Mar, 2024, 9, 7)), "scope_202435_97");
}

} // namespace
