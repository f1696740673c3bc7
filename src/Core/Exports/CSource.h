#pragma once

#include "Application/Parameters/MemoryMapEntry.h"

#include <algorithm>
#include <span>

// Pieces of C source that several generators share.

inline constexpr const char* kGeneratedNotice = "/* AUTAMATICALY GENERATED FILE. DO NOT MODIFY! */ \n\n";
inline constexpr const char* kStructHead = "\ntypedef struct\n{\n";
/// The structs mirror images byte for byte: the headers pack them themselves, so that they hold under any compiler
/// settings.
inline constexpr const char* kPackBegin = "#pragma pack(push, 1)\n";
inline constexpr const char* kPackEnd = "#pragma pack(pop)\n";

/// "triggerType" and "Crank sensor" give "TRIGGER_TYPE_CRANK_SENSOR".
wxString makeCMacroName(const wxString& prefix, const wxString& label, bool bitMask);

/// The value of a list's key in the firmware: in a list of bit numbers, the bit's mask.
int firmwareValueOf(const eParamList& list, int key);

struct eCConstant {
    wxString name;
    wxString value;
};

/// One "#define" a line, with the values in a column.
wxString defineConstants(std::span<const eCConstant> constants);

/// The lists that the entries use, each once, in the order of first use.
template <class Entry>
std::vector<const eParamList*> distinctLists(const std::vector<Entry>& entries)
{
    std::vector<const eParamList*> lists;
    for (const Entry& entry : entries) {
        const auto sameName = [&](const eParamList* list) { return list->name == entry.paramList.name; };
        if (!entry.paramList.name.empty() && std::ranges::none_of(lists, sameName))
            lists.push_back(&entry.paramList);
    }
    return lists;
}

/// The entry's C type. A "bool" has 8 bits, so a flag in a 16-bit unit takes the unit's type.
wxString memberType(const eMemoryMapEntry& entry);

/// The declaration of a struct member, without a line end.
wxString declareMember(const eMemoryMapEntry& entry, const wxString& type);

/// The line of the unnamed bit field that completes the entry's storage unit; empty when it needs none.
wxString declareFiller(const eMemoryMapEntry& entry);

/// Joins the entries of an array; the comma opens the line after every `perLine` of them.
wxString joinEntries(std::span<const wxString> entries, std::size_t perLine);
