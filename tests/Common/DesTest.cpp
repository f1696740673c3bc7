// Label: projects
#include "Common/Des.h"
#include "Common/ProjectCipher.h"
#include "Platform/Preferences.h"
#include "support/TempHome.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using eBuffer = std::vector<std::uint8_t>;

// Checks the DES routines against published vectors and the project cipher against its
// preferences. blockOf and bufferOf turn 64-bit literals into bytes, so the vectors can be written
// as they are usually printed. The cipher tests write keys to the preferences, call initCipherKeys
// to read them, and then compare what encipher and decipher make of a buffer in place.
eDesBlock blockOf(std::uint64_t bits)
{
    eDesBlock block{};
    // The highest byte goes first, whatever the byte order of the machine: i = 0 shifts by 56, i =
    // 7 by 0.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    return block;
}

eBuffer bufferOf(std::initializer_list<std::uint64_t> blocks)
{
    eBuffer buffer;
    for (const std::uint64_t bits : blocks)
        std::ranges::copy(blockOf(bits), std::back_inserter(buffer));
    return buffer;
}

TEST(Des, GivesThePublishedVectorsWhateverTheParity)
{
    // The lowest bit of each key byte is parity, which DES ignores. Decrypting with all eight bits
    // flipped must therefore still give the plain text.
    constexpr std::uint64_t kParityBits = 0x0101010101010101;
    constexpr std::array<std::uint64_t, 3> kVectors[] = {
        {0x0101010101010101, 0x8000000000000000, 0x95F8A5E5DD31D900},
        {0x8001010101010101, 0x0000000000000000, 0x95A8D72813DAA94D},
        {0x7CA110454A1A6E57, 0x01A1D6D039776742, 0x690F5B0D9A26939B},
        {0x0123456789ABCDEF, 0x4E6F772069732074, 0x3FA40E8A984D4815},
    };
    for (const auto& [key, plain, cipher] : kVectors) {
        eDesBlock block = blockOf(plain);
        desEncryptBlock(block, blockOf(key));
        EXPECT_EQ(block, blockOf(cipher));
        desDecryptBlock(block, blockOf(key ^ kParityBits));
        EXPECT_EQ(block, blockOf(plain));
    }
}

TEST(Des, GivesThePublishedTripleDesExample)
{
    const eTripleDesKey key{blockOf(0x0123456789ABCDEF), blockOf(0x23456789ABCDEF01), blockOf(0x456789ABCDEF0123)};
    const eBuffer plain = bufferOf({0x5468652071756663, 0x6B2062726F776E20, 0x666F78206A756D70});
    eBuffer buffer = plain;
    tripleDesEncryptBuffer(buffer, key);
    EXPECT_EQ(buffer, bufferOf({0xA826FD8CE53B855F, 0xCCE21C8112256FE6, 0x68D5C05DD9B6B900}));
    tripleDesDecryptBuffer(buffer, key);
    EXPECT_EQ(buffer, plain);
}

TEST(Des, PassesItsSelfTest)
{
    EXPECT_TRUE(desSelfTest());
}

TEST(Des, LeavesTheBytesAfterTheLastWholeBlock)
{
    // Only whole blocks are enciphered. Of 15 bytes the first 8 change and 7 keep their 1; with 0
    // or 7 bytes nothing changes.
    for (const std::size_t size : {0, 7, 15}) {
        eBuffer buffer(size, 1);
        desEncryptBuffer(buffer, blockOf(42));
        EXPECT_EQ(std::ranges::count(buffer, 1), size % kDesBlockSize);
    }
}

TEST(Des, CompactsEvenBytes)
{
    std::array<std::uint8_t, 16> bytes{};
    std::iota(bytes.begin(), bytes.end(), 0);
    // The span ends one byte early to test an odd length. Its 8 even positions, 0 to 14, move to
    // the front, and the bytes behind them keep their old contents.
    compactEvenBytes(std::span(bytes).first<15>());
    EXPECT_THAT(bytes, testing::ElementsAre(0, 2, 4, 6, 8, 10, 12, 14, 8, 9, 10, 11, 12, 13, 14, 15));
}

TEST(ProjectCipher, TakesItsKeysFromThePreferenceAndRefusesBadOnes)
{
    const eTempHome home;
    // Gives one enciphered block, or an empty buffer if the keys were refused. An empty string
    // leaves the preference unset.
    const auto encipheredUnder = [](const wxString& keys) {
        EXPECT_TRUE(keys.empty() || writePreference(eProjectCipher::kKeysPreference, keys));
        eProjectCipher cipher;
        eBuffer buffer(cipher.initCipherKeys() ? kDesBlockSize : 0);
        cipher.encipher(buffer);
        return buffer;
    };
    // Has to come first, while no keys have been written yet.
    const eBuffer byDefault = encipheredUnder({});
    EXPECT_EQ(encipheredUnder(eProjectCipher::kDefaultKeys), byDefault);
    EXPECT_THAT(encipheredUnder(wxString('2', 64)), testing::AllOf(testing::SizeIs(8), testing::Ne(byDefault)));
    // One digit too few, one too many, and the right length with a character that is not a
    // hexadecimal digit.
    for (const wxString& bad : {wxString('2', 63), wxString('2', 65), wxString('2', 63) + 'G'})
        EXPECT_THAT(encipheredUnder(bad), testing::IsEmpty());
}

TEST(ProjectCipher, TheSecondKeysOnlyDecipher)
{
    const eTempHome home;
    ASSERT_TRUE(writePreference(eProjectCipher::kKeysPreference, wxString('2', 64)));
    eProjectCipher cipher;
    ASSERT_TRUE(cipher.initCipherKeys());
    EXPECT_FALSE(cipher.hasSecondKeys());
    const eBuffer plain(16, 7);
    eBuffer enciphered = plain;
    cipher.encipher(enciphered);

    // The keys used so far become the second keys, as after a change of keys when older data must
    // stay readable.
    ASSERT_TRUE(writePreferences({{eProjectCipher::kKeysPreference, eProjectCipher::kDefaultKeys},
                                  {eProjectCipher::kSecondKeysPreference, wxString('2', 64)}}));
    // The new preferences take effect only when the keys are initialised again.
    ASSERT_TRUE(cipher.initCipherKeys());
    ASSERT_TRUE(cipher.hasSecondKeys());
    eBuffer again = plain;
    cipher.encipher(again);
    // Enciphering uses the first keys even when second keys are present.
    EXPECT_NE(again, enciphered);
    // Decipher works in place, so the first attempt needs its own copy.
    eBuffer first = enciphered;
    cipher.decipher(first);
    EXPECT_NE(first, plain);
    cipher.decipher(enciphered, true);
    EXPECT_EQ(enciphered, plain);

    // Bad second keys make the whole initialisation fail, and the reason names the preference at
    // fault.
    ASSERT_TRUE(writePreference(eProjectCipher::kSecondKeysPreference, "22"));
    EXPECT_THAT(cipher.initCipherKeys().reason().utf8_string(), testing::HasSubstr("ProjectCipherSecondKeys"));
}

} // namespace
