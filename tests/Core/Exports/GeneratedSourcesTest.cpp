// Label: exports
#include "Application/Settings/AppConfig.h"
#include "Core/Exports/ExportLoggerData.h"
#include "Core/Exports/LogMapExport.h"
#include "Core/Exports/MemoryMapExport.h"
#include "support/ShippedDefinitions.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"
#include "support/TestModel.h"

#include <wx/dir.h>

#include <random>

namespace {

/// What the firmware's own headers supply. Nothing packs the structs here: the generated headers must do it.
constexpr const char* kFirmwareTypes = R"(#pragma once
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
typedef uint8_t ubyte, u12;
typedef int8_t sbyte, percent7;
typedef uint16_t word;
typedef int16_t sword;
#define PS
)";

/// The import header's tables are meant for one source file, which uses them.
constexpr const char* kUsesOfTheImportTables = "(void)imprtDataOffsets;\n(void)imprtDataSize;\n";

/// A C program that overlays the generated structs on random bytes, and prints each member that reads otherwise than
/// the model does.
class eLayoutProbe {
public:
    // Collects the checks as C statements in m_body, which run() later compiles. Variables and log
    // channels are compared by reading an image, tables only by offset and size.
    eLayoutProbe(const eMemoryMap& map, const eLogMap& logMap)
    {
        const auto variables = addImage("eVariables", "variables", map.variableSize);
        for (const eMemoryMapEntry& variable : map.variables)
            addMember("variables", variable, variable.name, variables);
        for (const eMemoryMapTblEntry& table : map.tables) {
            addCheck("offsetof(eTables, " + table.name + ")", table.byteOffset);
            // The operand of sizeof is not evaluated, so the null pointer is never followed.
            addCheck("sizeof ((eTables*)0)->" + table.name, table.getSizeBytes());
        }
        // The total size also catches padding after the last member, which no offset would show.
        addCheck("sizeof(eTables)", map.tablesSize);

        const auto frame = addImage("eLogStructure", "frame", logMap.frameSize);
        for (const eLogMapEntry& channel : logMap.channels) {
            addMember("frame", channel, channel.name, frame);
            // The first sample has the plain channel name and was checked above. Later ones count
            // from 2: with three elements, samples 1 and 2 are the members name_2 and name_3.
            for (int sample = 1; sample < channel.elementCount; ++sample)
                addMember("frame", channel, wxString::Format("%s_%d", channel.name, sample + 1), frame, sample);
        }
        addCheck("sizeof(eLogStructure)", logMap.frameSize);
    }

    /// What the compiler and the program printed.
    std::string run(const eExportRun& files) const
    {
        const wxString folder = files.pathOf(eExportFolder::FirmwareInclude, "");
        // Only system.h gets content. The others are empty and exist so that an #include of them
        // resolves outside the firmware's toolchain.
        for (const char* header : {"system.h", "basicTypes.h", "avr/io.h", "avr/interrupt.h", "avr/pgmspace.h"})
            writeTestFile(folder + header, header == std::string("system.h") ? kFirmwareTypes : "");
        wxString source =
            "#include \"system.h\"\ntypedef struct { int size, divider; char* name; } eSerialChannelDesc;\n";
        for (const char* file :
             {"variablesStructs.h", "tablesStructs.h", "logStructure.h", "../src/canLogMapData.c", "btDataStructure.h",
              "fastBinDiv.c", "qyxSerialImport.h", "../../Documents/gattFile.h"})
            source << "#include \"" << file << "\"\n";
        // Clearing the guard macro keeps this header from being skipped if an earlier one has
        // already defined it.
        source += "#undef __btStructureV3_h__\n#include \"../../Logger/include/btDataStructureV3.h\"\n";
        // The C main has no return statement and so ends with status 0 even after printing
        // mismatches. These are found by their text, not by the exit status.
        writeTestFile(folder + "probe.c",
                      (source + "int main(void) {\n" + kUsesOfTheImportTables + m_body + "}\n").utf8_string());

        // The parentheses send the messages of both gcc and the probe to one file. With -Werror a
        // mere warning in a generated file fails the test, and the probe starts only if it
        // compiled.
        const wxString command =
            "cd '" + folder + "' && (gcc -Wall -Wextra -Werror -I. probe.c -o probe && ./probe) >output 2>&1";
        const int status = std::system(command.utf8_str());
        // An empty result means success. The added word keeps a crash that prints nothing from
        // looking like one.
        return readTestFile(folder + "output") + (status == 0 ? "" : "failed");
    }

private:
    // Writes the bytes into the C program and also returns them, so that the compiled struct and
    // the model decode the same data.
    std::vector<std::uint8_t> addImage(const wxString& type, const wxString& name, int size)
    {
        std::vector<std::uint8_t> bytes(size);
        m_body << "static const ubyte " << name << "Bytes[] = {";
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(m_random());
            // Widened to int because wxString would append a byte as a character, not as a number.
            m_body << int{byte} << ',';
        }
        m_body << "};\nconst " << type << "* " << name << " = (const void*)" << name << "Bytes;\n";
        return bytes;
    }

    // Compares values where C can read the member as a number, otherwise its place and size. Bit
    // fields must take the first way, as C allows neither their address nor their sizeof.
    void addMember(const wxString& image, const eMemoryMapEntry& entry, const wxString& member,
                   std::span<const std::uint8_t> bytes, int element = 0)
    {
        const wxString field = image + "->" + member;
        // The comparison relies on the order of eStorageKind: the kinds up to SWord must be the
        // ones that C reads as plain integers.
        const bool isPlainNumber = entry.storageKind <= eStorageKind::SWord && entry.type != eEntryType::Bool;
        if (entry.isBitField() || isPlainNumber) {
            // The struct holds the stored number without the offset, so the offset is taken off
            // the model's value again.
            addCheck(field, entry.getValueFrom(bytes, element) - entry.valueOffset);
        } else {
            addCheck("(char*)&" + field + " - (char*)" + image, entry.byteOffset);
            addCheck("sizeof " + field, entry.getStorageSize());
        }
    }

    void addCheck(const wxString& expression, int expected)
    {
        // The expression serves both as code and as the printed text, so it must not contain
        // double quotes.
        m_body += wxString::Format("if (%s != %d) puts(\"%s\");\n", expression, expected, expression);
    }

    // The fixed seed gives the same bytes on every run, so a mismatch can be repeated.
    std::mt19937 m_random{1};
    wxString m_body;
};

eExportRun generateAll(const wxString& root, const eMemoryMap& map)
{
    eExportRun run(root);
    buildCMemoryMap(map, run);
    buildCMemoryMap(g_logMap, run);
    eExportLoggerData(g_logMap).saveImportStruct(run);
    // EXPECT instead of ASSERT, because ASSERT leaves with a plain return, which a function with a
    // result cannot do.
    EXPECT_EQ(run.status().reason(), "");
    return run;
}

// Keyed by full path, so two results are equal only if the root, the set of files and their
// contents all agree.
std::map<wxString, std::string> filesBelow(const wxString& root)
{
    wxArrayString paths;
    wxDir::GetAllFiles(root, &paths);
    std::map<wxString, std::string> files;
    for (const wxString& path : paths)
        files[path] = readTestFile(path);
    return files;
}

class GeneratedSources : public eShippedDefinitionsTest {
protected:
    eTempHome home;
};

} // namespace

TEST_P(GeneratedSources, CompileAndReadTheSameBytesAsTheModel)
{
    EXPECT_EQ(eLayoutProbe(g_memoryMap, g_logMap).run(generateAll(home.path(), g_memoryMap)), "");
}

TEST_P(GeneratedSources, FlagsAndFillersOfSixteenBitUnitsKeepTheLayout)
{
    eMemoryMap map;
    // One and three bits leave part of a sixteen-bit unit unused. The entry c is a bool without a
    // bit width, which addMember checks by place and size. The plain byte e at the end shows
    // whether everything before it takes up the right room.
    defineModel(map, "<symbol name='a' storage='word:1' type='bool'/><symbol name='b' storage='word:3' type='value'/>"
                     "<symbol name='c' storage='word' type='bool'/><symbol name='d' storage='sbyte:3' type='value'/>"
                     "<symbol name='e' storage='ubyte' type='value'/>");
    EXPECT_EQ(eLayoutProbe(map, g_logMap).run(generateAll(home.path(), map)), "");
}

TEST_P(GeneratedSources, AreTheSameOnEveryRunWhateverTheUnits)
{
    generateAll(home.path(), g_memoryMap);
    const auto metric = filesBelow(home.path());
    g_appConfig.setOption(eOption::UsedUnits, 1);
    generateAll(home.path(), g_memoryMap);
    // Put back before the checks, as the setting is global and would reach later tests.
    g_appConfig.setOption(eOption::UsedUnits, 0);
    // The count keeps the comparison below from passing on two empty sets.
    EXPECT_EQ(metric.size(), 15U);
    EXPECT_TRUE(filesBelow(home.path()) == metric);
}

INSTANTIATE_TEST_SUITE_P(Shipped, GeneratedSources, eShippedDefinitionsTest::everyOne(),
                         eShippedDefinitionsTest::nameOf);
