#include "Common/Bytes.h"
#include "Common/Texts.h"
#include "Common/Xml.h"
#include "Platform/Files.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

/// The markup of a UTF-16 document, one byte a character; empty for any other document.
std::string narrowedUtf16(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 2)
        return {};
    const bool bigEndian = bytes[0] == 0 || (bytes[0] == 0xFE && bytes[1] == 0xFF);
    const bool littleEndian = bytes[1] == 0 || (bytes[0] == 0xFF && bytes[1] == 0xFE);
    if (!bigEndian && !littleEndian)
        return {};

    const std::size_t low = bigEndian ? 1 : 0;
    std::string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += bytes[i + 1 - low] == 0 ? static_cast<char>(bytes[i + low]) : '_';
    return text;
}

/// The end of the comment, character data or processing instruction at `start`; `start` when there is none.
std::size_t skipOpaqueSection(std::string_view text, std::size_t start)
{
    using eBrackets = std::pair<std::string_view, std::string_view>;
    constexpr std::array kSections{eBrackets{"<!--", "-->"}, eBrackets{"<![CDATA[", "]]>"}, eBrackets{"<?", "?>"}};
    for (const auto& [opening, closing] : kSections) {
        if (text.substr(start).starts_with(opening))
            return text.find(closing, start + opening.size());
    }
    return start;
}

/// The first ">" or "[" outside quotes.
std::size_t findTagEnd(std::string_view text, std::size_t position)
{
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (c == '>' || c == '[')
            return position;
        if (c == '"' || c == '\'')
            position = text.find(c, position + 1);
        if (position == kNotFound)
            break;
    }
    return kNotFound;
}

/// Runs before the parser, which overflows the stack even while giving up on a deep document. It needs to be exact only
/// as far as the text is well formed, since the parser stops there.
eStatus checkNesting(std::string_view text)
{
    int depth = 0;
    for (std::size_t start = text.find('<'), end = 0; start != kNotFound; start = text.find('<', end)) {
        end = skipOpaqueSection(text, start);
        if (end != start)
            continue;
        end = findTagEnd(text, start);
        if (end == kNotFound)
            break;

        const char kind = text[start + 1];
        if (kind == '!' && text[end] == '[') // entities could hide any depth, and any size
            return eStatus::failure("XML with its own document type definition is not supported");
        if (kind == '/')
            --depth;
        else if (kind != '!' && text[end - 1] != '/' && ++depth > kMaxXmlDepth)
            return eStatus::failure("XML elements are nested too deeply");
    }
    return {};
}

/// While it lives, takes what the toolkit logs on this thread: the parser has no other way to give its reason.
class eLogCapture final : public wxLog {
public:
    eLogCapture()
        : m_wasEnabled(EnableLogging(true)),
          m_previous(wxThread::IsMain() ? SetActiveTarget(this) : SetThreadActiveTarget(this))
    {
    }

    ~eLogCapture() override
    {
        if (wxThread::IsMain())
            SetActiveTarget(m_previous);
        else
            SetThreadActiveTarget(m_previous);
        EnableLogging(m_wasEnabled);
    }

    wxString lastMessage = "XML parsing error";

protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override { lastMessage = message; }

private:
    bool m_wasEnabled;
    wxLog* m_previous;
};

void replaceForbiddenCharacters(std::vector<std::uint8_t>& utf8)
{
    std::size_t kept = 0;
    for (const std::uint8_t byte : utf8) {
        const bool isControl = byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r';
        // U+FFFE and U+FFFF
        const bool endsNonCharacter =
            (byte == 0xBE || byte == 0xBF) && kept >= 2 && utf8[kept - 2] == 0xEF && utf8[kept - 1] == 0xBF;
        if (endsNonCharacter)
            kept -= 2;
        utf8[kept++] = isControl || endsNonCharacter ? '?' : byte;
    }
    utf8.resize(kept);
}

bool isAscii(const wxString& text)
{
    return std::ranges::all_of(text, [](wxUniChar c) { return c.IsAscii(); });
}

/// Whether the parser takes the name in the UTF-8 that the document is written in. It takes some characters as names
/// in other encodings that it refuses in UTF-8, so such a document could be read but not read back.
bool isNameInUtf8(const wxString& name, bool isAttribute)
{
    const std::string utf8 = (isAttribute ? "<a " + name + "=''/>" : "<" + name + "/>").utf8_string();
    wxMemoryInputStream stream(utf8.data(), utf8.size());
    return wxXmlDocument().Load(stream, "UTF-8");
}

/// The first name of an element or attribute that could not be read back, if any.
std::optional<wxString> unwritableName(const wxXmlNode* root)
{
    std::vector<const wxXmlNode*> pending{root};
    while (!pending.empty()) {
        const wxXmlNode* node = pending.back();
        pending.pop_back();
        if (node->GetType() == wxXML_ELEMENT_NODE && !isAscii(node->GetName()) && !isNameInUtf8(node->GetName(), false))
            return node->GetName();
        for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext()) {
            if (!isAscii(attribute->GetName()) && !isNameInUtf8(attribute->GetName(), true))
                return attribute->GetName();
        }
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            pending.push_back(child);
    }
    return std::nullopt;
}

} // namespace

eStatus loadXml(wxXmlDocument& document, std::span<const std::uint8_t> bytes, int flags)
{
    const std::string narrowed = narrowedUtf16(bytes);
    if (eStatus status = checkNesting(narrowed.empty() ? asChars(bytes) : narrowed); !status)
        return status;

    eLogCapture log;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxXmlDocument loaded;
    if (!loaded.Load(stream, "UTF-8", flags) || !loaded.GetRoot())
        return eStatus::failure(log.lastMessage);
    if (const std::optional<wxString> name = unwritableName(loaded.GetRoot()))
        return eStatus::failure(wxString::Format("The XML name '%s' cannot be written in UTF-8", *name));

    // The document stays marked as UTF-8, so that it is saved as that whatever it was read from.
    document.SetDocumentNode(loaded.DetachDocumentNode());
    return {};
}

eStatus loadXmlFile(wxXmlDocument& document, const wxString& path, int flags)
{
    std::vector<std::uint8_t> bytes;
    if (eStatus status = readFile(path, bytes); !status)
        return status;
    if (const eStatus status = loadXml(document, bytes, flags); !status)
        return eStatus::failure(formatText(eText::FileNotReadBecause, path, status.reason()));
    return {};
}

std::vector<std::uint8_t> xmlToBytes(const wxXmlDocument& document, int indentStep)
{
    wxMemoryOutputStream stream;
    if (!document.Save(stream, indentStep))
        return {};
    std::vector<std::uint8_t> bytes(stream.GetSize());
    stream.CopyTo(bytes.data(), bytes.size());
    replaceForbiddenCharacters(bytes);
    return bytes;
}

eStatus saveXmlFile(const wxXmlDocument& document, const wxString& path, int indentStep)
{
    const std::vector<std::uint8_t> bytes = xmlToBytes(document, indentStep);
    if (bytes.empty())
        return eStatus::failure(formatText(eText::FileNotValidXml, path));
    return safeReplace(path, bytes);
}
