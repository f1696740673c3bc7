#pragma once

#include "Application/Parameters/Images.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Parameters/NameIndex.h"
#include "Application/Parameters/UndoList.h"
#include "Application/Parameters/UserNames.h"
#include "Platform/Status.h"

#include <vector>

class wxXmlNode;

enum class eModelRole {
    Live,       ///< The open project: its edits reach the ECU and the windows.
    Scratch,    ///< A private model.
    Comparison, ///< A private model that keeps no checksums and marks no user-name pages.
};

/// The working images and the user names when they were last saved or set to their defaults.
struct eImageSnapshot {
    /// -1 while there is no snapshot.
    int firmwareVersion = -1;
    int variableSize = 0;
    int tablesSize = 0;
    eImageCopy images;
    std::array<std::uint8_t, eUserNames::kBlockSize> userNames{};
};

/// What one firmware version keeps in its memory, and where.
struct eMemoryMapDefinition {
    /// Version x 1000.
    int firmwareVersion = 0;
    /// The bytes of each image that the firmware has.
    int variableSize = kVariablesImageSize;
    int tablesSize = kTablesImageSize;
    /// The bytes that the variables occupy.
    int variablesUsedSize = 0;
    /// In definition order. The entries may be changed; the lists only by reading a definition.
    std::vector<eMemoryMapEntry> variables;
    std::vector<eMemoryMapTblEntry> tables;
    std::vector<eMemoryMapStructure> structures;
    /// Positions in `variables`, in the order in which they lie in the image.
    std::vector<int> layoutOrder;
};

/// The values of a model: everything in it that is plain data.
struct eMemoryMapContents {
    /// The working images, which the editors change and the link uploads.
    eVariablesImage variablesImage{};
    eTablesImage tablesImage{};
    /// What the ECU's flash holds.
    eVariablesImage flashVariables{};
    eTablesImage flashTables{};
    /// What was last read from the ECU.
    eVariablesImage deviceVariables{};
    eTablesImage deviceTables{};
    eImageSnapshot snapshot;

    /// As the title shows it.
    wxString projectFileName;
    /// The file that saving replaces; empty when the user has yet to name one.
    wxString projectPath;
    wxString projectComment;
    /// The version of the project loaded last: x 1000, and as its file writes it.
    int projectVersion = 0;
    float projectVersionNumber = 0;
    /// Switches of old projects that the definition no longer has, kept for their conversion.
    bool legacyDbwEnable = false;
    bool legacyDbwBmwItb = false;
};

/// The parameter model: a firmware's definition with byte-exact images of the ECU's memory.
///
/// Pointers to entries last until `definitionId` changes.
class eMemoryMap : public eMemoryMapDefinition, public eMemoryMapContents {
public:
    explicit eMemoryMap(eModelRole role = eModelRole::Scratch);
    /// A copy is a scratch model with images and an empty undo history of its own.
    eMemoryMap(const eMemoryMap& other);
    eMemoryMap& operator=(const eMemoryMap&) = delete;

    /// Takes over the other's definition and values. The role stays; so does the history, if the definition does.
    void copyFrom(const eMemoryMap& other);
    /// Back to a model without a definition.
    void reset();

    bool isLive() const { return m_role == eModelRole::Live; }
    bool isCompareCopy() const { return m_role == eModelRole::Comparison; }

    /// Reads the definition, sets the defaults and clears the undo history. A refused file changes nothing.
    eStatus parseXMLFile(const wxString& path, int version);
    /// The same from the root element of a definition file that is loaded already.
    eStatus parseMemoryMapNode(const wxXmlNode& root, int version);
    /// Differs after every definition read; a copy has its source's. 0 without a definition.
    unsigned definitionId() const { return m_definitionId; }

    /// Lookups are exact. An unknown name gives null or -1.
    eMemoryMapEntry* findVariable(const eNameRef& name);
    const eMemoryMapEntry* findVariable(const eNameRef& name) const;
    eMemoryMapTblEntry* findTable(const eNameRef& name);
    const eMemoryMapTblEntry* findTable(const eNameRef& name) const;
    int getVariableIndex(const eNameRef& name) const { return m_variableIndex.find(name); }
    int getTableIndex(const eNameRef& name) const;
    int findStructure(const wxString& name) const;
    int findVariableByParamList(const wxString& listName, int start = 0) const;

    /// A variable's raw or engineering value, or the fallback when this firmware lacks it.
    int getVariableValue(const eNameRef& name, int fallback = 0) const;
    float getVariableFloat(const eNameRef& name, float fallback = 0) const;
    /// Writes a raw value into the image, and nothing else. False when this firmware lacks the variable.
    bool setVariableValue(const eNameRef& name, int value);

    /// The bytes of each working image that the firmware has.
    std::span<const std::uint8_t> variableBytes() const;
    std::span<const std::uint8_t> tableBytes() const;
    /// The bytes that the tables occupy.
    int getTablesDataSize() const;

    /// Gives everything its default, empties the user names and takes the snapshot.
    void setDefaults(bool includePasswords);
    void resetToDefaults() { setDefaults(false); }

    std::uint16_t calcVariablesChecksum() const;
    std::uint16_t calcTablesChecksum() const;
    /// Stores both checksums in their variables.
    void updateProjectChecksums();

    eImageCopy copyImages() const { return {variablesImage, tablesImage}; }
    void restoreImages(const eImageCopy& images);
    /// Compares the bytes that the firmware has, except those of "initMask", which the ECU changes by itself.
    bool imagesEqual(const eVariablesImage& variablesA, const eTablesImage& tablesA, const eVariablesImage& variablesB,
                     const eTablesImage& tablesB) const;
    void snapshotImages();
    bool equalsSnapshot() const;
    bool differsFromDeviceImage() const;
    void useDeviceImage();
    void storeFlashCopy();
    /// What was last read from the ECU becomes what its flash holds.
    void useDeviceImageAsFlash();
    /// Logs a line when the variables, checksums aside, differ from the device's.
    void compareTablesFromMemory() const;

    /// Notes the init-mask bits of the ECU functions that must start anew when the variable changes.
    void markBitUsage(const eMemoryMapEntry& variable, std::uint32_t flags);
    void clearBitUsage() { m_bitUsage.clear(); }
    std::uint32_t getChangedBitFlags(int bytePosition, std::uint8_t changedBits) const;
    /// The init mask that a change from `before` to the working variables calls for.
    std::uint32_t initMaskSince(const eVariablesImage& before) const;

    /// Conversions of old projects: raw = trunc(raw x factor) + addend. An unknown name does nothing.
    void scaleTable(const eNameRef& name, float factor, int addend);
    void scaleVariable(const eNameRef& name, float factor, int addend);
    /// Opens a table's limits wide, so that an old project's cells get in before they are converted.
    void setTableLimitsByStorage(const eNameRef& name);

    eUserNames userNames;
    eUndoList undoList;

private:
    void adoptDefinition(eMemoryMapDefinition definition);
    void bindEntriesToImage();

    eModelRole m_role;
    unsigned m_definitionId = 0;
    eNameIndex m_variableIndex;
    eNameIndex m_tableIndex;
    /// One word for each bit of the variables image, up to the last bit marked.
    std::vector<std::uint32_t> m_bitUsage;
};

/// The open project and the connected ECU.
extern eMemoryMap g_memoryMap;
/// The project file that is being compared or imported from.
extern eMemoryMap g_compareMemoryMap;
