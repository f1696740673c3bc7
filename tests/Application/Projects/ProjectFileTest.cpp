// Label: projects
#include "Application/Definitions/Names.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/Projects/ProjectWriter.h"
#include "Common/Bytes.h"
#include "Common/ProjectCipher.h"
#include "Common/Xml.h"
#include "Platform/Preferences.h"
#include "support/FileFaults.h"
#include "support/ShippedDefinitions.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"
#include "support/TestModel.h"

#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <random>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Saves tunes with saveProject, reads them back and compares bytes, names and messages. The first
// half fills every shipped definition with random values and expects the model back unchanged from
// both file forms. The second half uses a small hand-made model, whose archive is also opened with
// the unzip and openssl command-line tools, so that the format is checked against something other
// than the program's own reader. A temporary home holds the files, and the key preferences in
// force when a save or read starts decide which keys it uses.
constexpr const char* kDocumentEntry = "projectqyxglornv3.crypted";

class eRandomTune {
public:
    explicit eRandomTune(unsigned seed) : m_random(seed) {}

    // Password variables keep what they hold. A save strips them from the file and an open leaves
    // the model's own in place, so random ones would make the two images differ.
    void fill(eMemoryMap& map)
    {
        for (eMemoryMapEntry& variable : map.variables) {
            if (!isPasswordVariable(variable))
                fill(variable);
        }
        // Cells are numbered row by row: with a width of 4, cell 6 is column 2 of row 1.
        for (eMemoryMapTblEntry& table : map.tables)
            for (int cell = 0; cell < table.width * table.height; ++cell)
                table.setCell(cell % table.width, cell / table.width, valueOf(table));
        map.userNames.clearAll();
        for (int slot = 0; slot < eUserNames::kSlotCount; ++slot)
            map.userNames.setUserName(slot, text());
    }

private:
    // Both ends are included, and low must not exceed high.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    // The limits apply before the offset is added: limits of 0 to 10 with an offset of -5 give
    // values from -5 to 5.
    int valueOf(const eMemoryMapEntry& entry) { return between(entry.minValue, entry.maxValue) + entry.valueOffset; }

    wxString text()
    {
        // Markup characters, blanks and letters outside ASCII test the escaping and the encoding.
        // The double quote is absent because a save writes a blank in its place, so such a text
        // could not come back the same.
        const wxString characters = L" 019azAZ<>&'-\u00E4\u00FF";
        wxString text;
        // A count of 0 is possible, so empty texts are tried too.
        for (int count = between(0, 16); count > 0; --count)
            text += characters[between(0, static_cast<int>(characters.size()) - 1)];
        return text;
    }

    void fill(eMemoryMapEntry& variable)
    {
        // Strings and structs are sorted out first, because neither can be filled with a single
        // number. A variable with a parameter list only gets a key from that list; if the item
        // drawn is not available, the variable keeps its present value.
        const auto& items = variable.paramList.items;
        if (variable.isString()) {
            variable.setStringValue(text());
        } else if (variable.isStruct()) {
            std::ranges::generate(variable.bytes(), [this] { return static_cast<std::uint8_t>(between(0, 255)); });
        } else if (items.empty()) {
            variable.setValue(valueOf(variable));
        } else if (const eParamListItem& item = items[m_random() % items.size()]; item.isAvailable()) {
            variable.setValue(item.key);
        }
    }

    std::mt19937 m_random;
};

class ShippedProjects : public eShippedDefinitionsTest {
protected:
    eTempHome home;
};

TEST_P(ShippedProjects, ARandomTuneComesBackByteForByteFromBothForms)
{
    // The seed moves on with the form, so the archive is tested with tune 1 and the plain XML with
    // tune 2.
    for (unsigned seed = 1; const eProjectForm form : {eProjectForm::Archive, eProjectForm::PlainXml}) {
        eMemoryMap saved(g_memoryMap);
        eRandomTune(seed++).fill(saved);
        ASSERT_TRUE(saveProject(saved, home.path("tune"), form));
        EXPECT_TRUE(saved.equalsSnapshot());

        // The target gets different content first. Anything the open failed to write would then
        // show up as a difference instead of matching by chance.
        eRandomTune(99).fill(g_memoryMap);
        const eStatus opened = openProject(g_memoryMap, home.path("tune"));
        ASSERT_TRUE(opened) << opened.reason();
        EXPECT_EQ(differingRange(g_memoryMap.variablesImage, saved.variablesImage).size, 0);
        EXPECT_EQ(differingRange(g_memoryMap.tablesImage, saved.tablesImage).size, 0);
        EXPECT_EQ(g_memoryMap.userNames.block, saved.userNames.block);
        EXPECT_EQ(g_memoryMap.projectFileName, home.path("tune") + "  FV: " + firmwareVersionText(version()));
        EXPECT_EQ(m_prompts.shown(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedProjects, ShippedProjects::everyOne(), ShippedProjects::nameOf);

class ProjectFile : public testing::Test {
protected:
    ProjectFile()
    {
        // The cases lie in the values: a password with its switch, a double quote in the label,
        // and a curve with negative cells down to its lower limit.
        defineModel(map,
                    R"(<symbol name="password" storage="string16"/>
                       <symbol name="passwdEnabled" type="bool" storage="ubyte:1" max="1"/>
                       <symbol name="flag" type="bool" storage="ubyte:1" max="1" default="1"/>
                       <symbol name="label" storage="string8"/>)",
                    R"(<symbol name="curve" storage="sword" width="4" min="-32000" max="32000"/>)", 3100);
        map.findVariable("password")->setStringValue("hunter2");
        map.setVariableValue("passwdEnabled", 1);
        map.findVariable("label")->setStringValue("ab\"c");
        for (int x = 0; const int cell : {10, -1, 0, -32000})
            map.findTable("curve")->setCell(x++, 0, cell);
    }

    std::string run(const wxString& command) const
    {
        // The parentheses send the output of the whole command to one file, which is then read
        // back. The check is an EXPECT because an ASSERT cannot be used in a method that returns a
        // value.
        const wxString line = "cd '" + home.path() + "' && (" + command + ") > output";
        EXPECT_EQ(std::system(line.utf8_str()), 0) << line;
        return readTestFile(home.path("output"));
    }

    std::string deciphered(const wxString& entry) const
    {
        // The key text is hexadecimal. Its first 16 digits are one DES key and the rest belong to
        // triple DES. The triple DES layer is undone first and the single DES layer second, the
        // reverse of how they were applied. No padding is removed, so the caller sees the filling
        // blanks.
        const wxString keys = eProjectCipher::kDefaultKeys;
        const wxString desKey = keys.Left(16);
        // With three equal keys triple DES is DES, which itself needs an extra provider.
        const wxString decipher = " | openssl enc -d -des-ede3 -nopad -K ";
        return run("unzip -p tune.qyxg3 " + entry + decipher + keys.Mid(16) + decipher + desKey + desKey + desKey);
    }

    // Builds an archive by hand, which allows entry names and repetitions that a save would not
    // produce. The entries are enciphered with the keys in force at the time of the call.
    void writeArchive(const std::vector<std::pair<wxString, std::string>>& entries) const
    {
        eProjectCipher cipher;
        ASSERT_TRUE(cipher.initCipherKeys());
        wxMemoryOutputStream stream;
        wxZipOutputStream zip(stream);
        for (const auto& [name, text] : entries) {
            std::vector<std::uint8_t> bytes(text.begin(), text.end());
            cipher.encipher(bytes);
            zip.PutNextEntry(name);
            zip.Write(bytes.data(), bytes.size());
        }
        // Closing writes the directory at the end of the archive, so the size may be taken only
        // afterwards.
        zip.Close();
        std::string file(stream.GetSize(), 0);
        stream.CopyTo(file.data(), file.size());
        writeTestFile(path, file);
    }

    eTempHome home;
    eRecordingPrompts prompts;
    // Initialised from home, which must therefore be declared before it.
    const wxString path = home.path("tune.qyxg3");
    eMemoryMap map;
};

TEST_F(ProjectFile, StandardToolsReadEveryEntryAndFindNoPassword)
{
    ASSERT_TRUE(saveProject(map, path));
    EXPECT_EQ(run("unzip -Z1 tune.qyxg3"),
              "projectqyxglornv3.crypted\nvariables.crypted\ntables.crypted\ndata.crypted\n");

    std::string document = deciphered(kDocumentEntry);
    EXPECT_EQ(document.size() % 8, 0U);
    // At most 7 blanks fill the last block of 8: in 16 bytes with the last other character at
    // index 8, the difference is 8.
    EXPECT_LT(document.size() - document.find_last_not_of(' '), 9U);
    EXPECT_THAT(document, StartsWith(R"(<?xml version="1.0" encoding="UTF-8"?>
<project version="3.100">
  <variables>
    <symbol name="flag" value="1" storage="ubyte" type="bool"/>
    <symbol name="label" value="ab c" storage="char" type="value"/>
  </variables>
  <tables>
    <symbol name="curve" storage="sword" width="4" height="1" data="A -1 0 -7D00 "/>
  </tables>
  <userNames>
    <userName id="0" default=)"));
    EXPECT_THAT(document, HasSubstr("</userNames>\n  <userFunctions/>\n</project>"));

    // The file must equal the image with the password emptied and its switch off, while the model
    // that was saved still holds its password.
    eMemoryMap unlocked(map);
    unlocked.findVariable("password")->setStringValue({});
    unlocked.setVariableValue("passwdEnabled", 0);
    EXPECT_EQ(deciphered("variables.crypted"), asChars(unlocked.variableBytes()));
    EXPECT_EQ(deciphered("tables.crypted"), asChars(map.tableBytes()));
    EXPECT_EQ(map.findVariable("password")->getStringValue(), "hunter2");

    const std::string filler = run("unzip -p tune.qyxg3 data.crypted");
    EXPECT_EQ(filler.size(), 800U);
    EXPECT_THAT(filler, StartsWith(std::string(2, '\0')));
    ASSERT_TRUE(saveProject(map, path));
    EXPECT_NE(run("unzip -p tune.qyxg3 data.crypted"), filler);
}

TEST_F(ProjectFile, AFailedSaveKeepsTheOldFileAndTheOldName)
{
    // The plain form, because no two archives are alike.
    const wxString plain = home.path("plain/tune.xml.qyxg3");
    writeTestFile(plain, "old");
    expectSafeSave(plain, [&] {
        map.projectFileName = "before";
        const bool saved = static_cast<bool>(saveProject(map, plain, eProjectForm::PlainXml));
        EXPECT_EQ(map.projectFileName, saved ? plain : "before");
        return saved;
    });

    // Each round makes a later file operation fail, until a round ends without reaching its fault.
    // After each fault the path must hold either the old content, with the failure reported, or a
    // complete readable project.
    for (int nth = 1;; ++nth) {
        writeTestFile(path, "old");
        const eFileFault fault(nth);
        const eStatus status = saveProject(map, path);
        if (!fault.happened())
            break;
        EXPECT_TRUE(status || status.reason().StartsWith("Failed to write to file '" + path));
        wxXmlDocument document;
        const std::string file = readTestFile(path);
        EXPECT_TRUE((!status && file == "old") || readProjectDocument(asBytes(file), document));
    }

    EXPECT_THAT(saveProject(map, home.path("no/tune")).reason().utf8_string(), StartsWith("Failed to create file"));
    // The last round above met no fault and set this name; the failed save into a missing folder
    // must not replace it.
    EXPECT_EQ(map.projectFileName, path);
}

TEST_F(ProjectFile, ADocumentBeyondOneMebibyteIsNotSaved)
{
    // The name alone is 1,048,576 characters long, so the markup around it takes the document past
    // the limit.
    const std::string name(1 << 20, 'x');
    defineModel(map, R"(<symbol storage="ubyte" name=")" + name + R"("/>)");
    EXPECT_THAT(saveProject(map, path).reason().utf8_string(), StartsWith("Failed to write to file"));
    EXPECT_EQ(readTestFile(path), "");
}

TEST_F(ProjectFile, ACutOrDamagedFileIsRefusedOrReadsTheSame)
{
    ASSERT_TRUE(saveProject(map, path));
    const std::string whole = readTestFile(path);
    const std::vector<std::uint8_t> expected = xmlToBytes(buildProjectXML(map));
    // Steps of 3 cover the first 100 and last 400 bytes closely, and steps of 97 the middle: 99,
    // 102, 199. The subtraction is unsigned, so the file must be longer than 400 bytes.
    for (std::size_t at = 0; at < whole.size(); at += at < 100 || at > whole.size() - 400 ? 3 : 97) {
        wxXmlDocument document;
        EXPECT_FALSE(readProjectDocument(asBytes(whole).first(at), document)) << at;
        std::string damaged = whole;
        // One flipped bit may hit a byte that has no bearing on the document. Reading it is then
        // allowed, but only with an unchanged result.
        damaged[at] ^= 0x10;
        EXPECT_TRUE(!readProjectDocument(asBytes(damaged), document) || xmlToBytes(document) == expected) << at;
    }
}

TEST_F(ProjectFile, AFileUnderOtherKeysIsNamedAsSuchAndReadWithTheSecondKeys)
{
    ASSERT_TRUE(writePreference(eProjectCipher::kKeysPreference, wxString('2', 64)));
    ASSERT_TRUE(saveProject(map, path));
    const std::vector<std::uint8_t> expected = xmlToBytes(buildProjectXML(map));
    ASSERT_TRUE(writePreference(eProjectCipher::kKeysPreference, eProjectCipher::kDefaultKeys));
    wxXmlDocument document;
    EXPECT_THAT(readProjectDocument(path, document).reason().utf8_string(),
                testing::AllOf(HasSubstr("not a valid V3 project"), HasSubstr("saved under other keys"),
                               HasSubstr(eProjectCipher::kKeysPreference)));

    // The first keys are still the default ones, so only the second keys can open the file.
    ASSERT_TRUE(writePreference(eProjectCipher::kSecondKeysPreference, wxString('2', 64)));
    ASSERT_TRUE(readProjectDocument(path, document));
    EXPECT_EQ(xmlToBytes(document), expected);
}

TEST_F(ProjectFile, OnlyAnEntryOfTheExactNameCounts)
{
    const std::string project = R"(<project><variables><symbol name="label" value="1234"/></variables></project>)";
    const eImageCopy before = map.copyImages();
    // The entry with other capitals holds a good project and the exact name a broken one.
    // Accepting the first would change the model.
    writeArchive({{"ProjectQyxGlornV3.crypted", project}, {kDocumentEntry, "<project>"}});
    EXPECT_FALSE(openProject(map, path));
    EXPECT_EQ(map.copyImages(), before);
    EXPECT_EQ(map.projectFileName, "");

    // A foreign entry and an unreadable one of the right name stand before the good one, which
    // must still be found.
    writeArchive({{"other", "x"}, {kDocumentEntry, "no XML"}, {kDocumentEntry, project}});
    EXPECT_TRUE(openProject(map, path));
    EXPECT_EQ(map.findVariable("label")->getStringValue(), "1234");
    EXPECT_EQ(map.findVariable("password")->getStringValue(), "hunter2");
}

} // namespace
