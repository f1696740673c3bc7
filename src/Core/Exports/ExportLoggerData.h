#pragma once

#include "Core/Exports/ExportRun.h"

#include <array>
#include <cstdint>
#include <string_view>

class eLogMap;

/// One entry of a logger table.
struct eLogStructureField {
    static constexpr int kAddressBits = 12;

    /// The value's address in the frame, and above it the type code; 0 for an empty entry.
    std::uint16_t adrAndSize = 0;
    /// The channel's number in the logger and the dashboard; 0 for none.
    std::uint8_t id = 0;
    wxString channelName;
    wxString groupName;
    wxString name;
    int divider = 0;
    float min = 0;
    float max = 0;
    int mainTick = 0;
    int gaugeMultiplier = 0;
    wxString unit;
};

/// One slot of the cycle in which the ECU sends channels over Bluetooth.
struct eBTData {
    std::uint16_t adr = 0;
    std::uint8_t id = 0;
    /// In bytes, but 255 for a signed byte.
    std::uint8_t dataSize = 0;
};

/// The channel tables of the Bluetooth data logger and the dashboard, and the sources generated from them.
class eExportLoggerData {
public:
    explicit eExportLoggerData(const eLogMap& map);

    /// Writes all the files of the logger and the dashboard, and the ECU's Bluetooth and reciprocal tables.
    void exportBTStructure(eExportRun& run) const;

    /// The header with which a serial client finds a channel by its number. No command writes it.
    void saveImportStruct(eExportRun& run) const;

    /// Each table has its declared length; the entries behind its channels are empty.
    std::array<std::vector<eLogStructureField>, 7> fields;
    std::array<eBTData, 48> btData{};

private:
    void buildLoggerChannels();
    void addFastChannel(std::string_view name, std::size_t start, std::size_t step);

    void saveHFile(eExportRun& run) const;
    void saveHFileV3(eExportRun& run) const;
    void saveQYXQuilbXML(eExportRun& run) const;

    const eLogMap& m_map;
};
