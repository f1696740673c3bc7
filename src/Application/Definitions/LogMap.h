#pragma once

#include "Application/Definitions/LogMapEntry.h"
#include "Application/Parameters/NameIndex.h"
#include "Application/Settings/UserLogPreset.h"
#include "Platform/Status.h"

class wxXmlNode;

/// A named list of channels, as the project tree offers it.
struct eLogGroup {
    struct eMember {
        int channel = 0;
        /// The number of an accent colour.
        int color = 0;

        bool operator==(const eMember&) const = default;
    };

    wxString name;
    std::vector<eMember> members;
};

enum class eLogMapKind {
    Frame,     ///< Describes a live-data frame: it is laid out, and its guids are checked.
    NamesOnly, ///< Only tells which channel had which index.
};

/// Which bytes of a live-data frame hold which quantity, for one firmware version.
///
/// Pointers to channels and groups last until the next successful read.
class eLogMap {
public:
    /// Guids run from 0 to one less than this.
    static constexpr int kGuidCount = 1000;
    /// What files store for "no channel".
    static constexpr int kUndefinedGuid = 0xFFFF;

    /// A refused file changes nothing.
    eStatus parseXMLFile(const wxString& path, eLogMapKind kind = eLogMapKind::Frame);
    eStatus read(const wxXmlNode& root, eLogMapKind kind = eLogMapKind::Frame);

    int channelCount() const { return static_cast<int>(channels.size()); }
    /// An index that names no channel gives channel 1.
    const eLogMapEntry& getEntry(int index) const;
    /// The first channel of exactly that name: null or -1 when there is none.
    const eLogMapEntry* findEntry(const eNameRef& name) const;
    int findIndex(const eNameRef& name) const { return m_indexByName.find(name); }
    /// -1 for an empty name; -2, with a message in `error`, for an unknown one.
    int findIndexByUserName(const wxString& userName, wxString& error) const;
    /// Empty for channel 0 and for "no channel".
    wxString getUserName(int index) const;
    int getGuid(int index) const { return getEntry(index).guid; }
    /// -1 when no channel has the guid, but 0 for `kUndefinedGuid` when `undefinedIsZero`.
    int getIndexByGuid(int guid, bool undefinedIsZero = false) const;
    wxString formatChannelValue(int index, int raw) const { return getEntry(index).formatValue(raw); }

    const eLogGroup* findLogGroup(const wxString& name) const;
    bool isGroupName(const wxString& name) const;

    /// Moves the alarm and the red zone that analog inputs have by default to the end of the open project's range.
    void alignAnalogInputAlarms();

    /// Version x 1000; 0 unless the map was read by `readLogMap`.
    int firmwareVersion = 0;
    /// In the order of the frame. Their user settings may be changed; the list only by reading a definition.
    std::vector<eLogMapEntry> channels;
    /// The bytes of a frame's payload that the channels occupy.
    int frameSize = 0;
    /// The groups that channels name, without "Debug", in the order in which they first appear.
    std::vector<wxString> groupNames;
    std::vector<eUserLogPreset> presets;
    std::vector<eLogGroup> logGroups;
    int longestNameLength = 0;
    /// The stored frame under the log graph's mouse, which live displays then show; -1 for none.
    int currentFrameIndex = -1;

private:
    friend class eLogMapReader;

    eNameIndex m_indexByName;
    std::vector<int> m_indexByGuid;
};

/// The channels of the firmware version in use.
extern eLogMap g_logMap;
/// The channels of the previous generation, whose CAN stream files name them by index.
extern eLogMap g_logMapV2;
