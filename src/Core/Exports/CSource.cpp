/*
 * Builds the pieces of C text that the generators put into their files: macro names, #define
 * lists, struct members and array rows. The functions share no state; each returns text for its
 * caller to assemble. A struct member takes up to three steps: memberType picks the type,
 * declareMember writes the declaration without a line end, and declareFiller adds a complete line
 * for the spare bits.
 */
#include "Core/Exports/CSource.h"

#include "Common/Text.h"

namespace {

bool isBetween(wxUniChar character, char first, char last)
{
    return character >= first && character <= last;
}

bool hasWideUnit(const eMemoryMapEntry& entry)
{
    return entry.storageKind == eStorageKind::Word || entry.storageKind == eStorageKind::SWord;
}

} // namespace

// Rewrites the text character by character, starting a new word at a capital that follows a small
// letter. A capital in first place also gets an underscore, so "RPM" with "Idle" gives
// "_RPM_IDLE".
wxString makeCMacroName(const wxString& prefix, const wxString& label, bool bitMask)
{
    wxString source = prefix + "_" + label + (bitMask ? "_BM" : "");
    // The name ends before the first '$'. One space ahead of it goes too, or it would leave a
    // trailing underscore.
    if (const std::size_t remark = source.find('$'); remark != wxString::npos)
        source.Truncate(remark > 0 && source[remark - 1] == ' ' ? remark - 1 : remark);

    wxString name;
    for (std::size_t index = 0; index < source.length(); ++index) {
        const wxUniChar character = source[index];
        const bool separated = name.EndsWith("_");
        if (isBetween(character, 'a', 'z')) {
            name += character;
        } else if (isBetween(character, '0', '9')) {
            name += name.empty() ? wxUniChar('_') : character;
        } else if (isBetween(character, 'A', 'Z')) {
            // A capital Z counts as a lower-case letter here; the firmware's names depend on it.
            if (!separated && (index == 0 || source[index - 1] >= 'Z'))
                name += '_';
            name += character;
        } else if (!separated) {
            name += character == '+' ? "_PLUS_" : "_";
        }
    }
    return name.Upper();
}

int firmwareValueOf(const eParamList& list, int key)
{
    // Key 5 gives 16. Keys outside 1 to 32, such as 0, stay as they are, because a shift by 32
    // bits or more is undefined.
    return list.bitFlags && key >= 1 && key <= 32 ? static_cast<int>(1U << (key - 1)) : key;
}

wxString defineConstants(std::span<const eCConstant> constants)
{
    std::size_t width = 0;
    for (const eCConstant& constant : constants)
        width = std::max(width, constant.name.length());
    wxString text;
    for (const eCConstant& constant : constants)
        text << "#define " << padStringRight(constant.name, width) << "  " << constant.value << '\n';
    return text;
}

wxString memberType(const eMemoryMapEntry& entry)
{
    return hasWideUnit(entry) ? padStringRight(entry.getStorageWord(), 6) : entry.getCTypeName();
}

wxString declareMember(const eMemoryMapEntry& entry, const wxString& type)
{
    if (entry.isString())
        return wxString::Format("\t %-12s    %s[%2d];", type, entry.name, entry.getStorageSize());
    if (entry.isBitField())
        return wxString::Format("\t %-12s    %s : %i;", type, entry.name, int{entry.bitCount});
    return wxString::Format("\t %-12s    %s;", type, entry.name);
}

wxString declareFiller(const eMemoryMapEntry& entry)
{
    if (!entry.isBitField() || entry.spareBits == 0)
        return {};
    return wxString::Format("\t %-12s : %i; \n", hasWideUnit(entry) ? entry.getStorageWord() : wxString("ubyte"),
                            int{entry.spareBits});
}

wxString joinEntries(std::span<const wxString> entries, std::size_t perLine)
{
    wxString text;
    // With two per line, a, b and c give "a,b", then ",c" on the next line. `perLine` must not be
    // 0, as it is a divisor.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        text += entries[index];
        if (index % perLine == perLine - 1)
            text += '\n';
        if (index + 1 < entries.size())
            text += ',';
    }
    return text;
}
