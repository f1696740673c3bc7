#include "Common/Bytes.h"
#include "Common/Texts.h"
#include "Common/Xml.h"
#include "Platform/Files.h"

#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <expat.h>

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
            return eStatus::failure(getText(eText::XmlOwnDocumentType));
        if (kind == '/')
            --depth;
        else if (kind != '!' && text[end - 1] != '/' && ++depth > kMaxXmlDepth)
            return eStatus::failure(getText(eText::XmlNestedTooDeeply));
    }
    return {};
}

/// Builds the toolkit's tree as its own reader does, but from one call of the parser for the whole text: the parser
/// reads a token that a chunk ends in again at every chunk, so a long attribute took a time by the square of its size.
class eXmlTreeBuilder {
public:
    explicit eXmlTreeBuilder(bool keepsWhitespace)
        : m_parser(XML_ParserCreate(nullptr)),
          m_keepsWhitespace(keepsWhitespace),
          m_document(std::make_unique<wxXmlNode>(wxXML_DOCUMENT_NODE, wxString())),
          m_node(m_document.get())
    {
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, &eXmlTreeBuilder::onStart, &eXmlTreeBuilder::onEnd);
        XML_SetCharacterDataHandler(m_parser, &eXmlTreeBuilder::onText);
        XML_SetCdataSectionHandler(m_parser, &eXmlTreeBuilder::onCdataStart, &eXmlTreeBuilder::onCdataEnd);
        XML_SetCommentHandler(m_parser, &eXmlTreeBuilder::onComment);
        XML_SetProcessingInstructionHandler(m_parser, &eXmlTreeBuilder::onInstruction);
        XML_SetUnknownEncodingHandler(m_parser, &eXmlTreeBuilder::onUnknownEncoding, nullptr);
    }

    ~eXmlTreeBuilder() { XML_ParserFree(m_parser); }
    eXmlTreeBuilder(const eXmlTreeBuilder&) = delete;
    eXmlTreeBuilder& operator=(const eXmlTreeBuilder&) = delete;

    /// The document node, or the parser's reason.
    eStatus parse(std::span<const std::uint8_t> bytes, std::unique_ptr<wxXmlNode>& document)
    {
        const char* text = reinterpret_cast<const char*>(bytes.data());
        std::size_t left = bytes.size();
        do {
            const int length = static_cast<int>(std::min<std::size_t>(left, INT_MAX));
            left -= static_cast<std::size_t>(length);
            if (XML_Parse(m_parser, text, length, left == 0) != XML_STATUS_OK) {
                const wxString reason = wxString::FromUTF8(XML_ErrorString(XML_GetErrorCode(m_parser)));
                return eStatus::failure(
                    formatText(eText::XmlParsingErrorAt, reason, static_cast<int>(XML_GetCurrentLineNumber(m_parser))));
            }
            text += length;
        } while (left > 0);
        flushText();
        document = std::move(m_document);
        return {};
    }

private:
    static eXmlTreeBuilder& of(void* data) { return *static_cast<eXmlTreeBuilder*>(data); }

    int line() const { return static_cast<int>(XML_GetCurrentLineNumber(m_parser)); }

    void add(wxXmlNode* node)
    {
        flushText();
        m_node->InsertChildAfter(node, m_lastChild);
        m_lastChild = node;
    }

    /// The text of a node grows in one buffer, not by a copy of the whole at each piece that the parser reports.
    void flushText()
    {
        if (m_text)
            m_text->SetContent(wxString::FromUTF8(m_pendingText));
        m_text = nullptr;
        m_pendingText.clear();
    }

    static void onStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        eXmlTreeBuilder& builder = of(data);
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::FromUTF8(name), wxString(), builder.line());
        wxXmlAttribute* last = nullptr;
        for (const XML_Char** pair = attributes; *pair; pair += 2) {
            auto* attribute = new wxXmlAttribute(wxString::FromUTF8(pair[0]), wxString::FromUTF8(pair[1]));
            if (last)
                last->SetNext(attribute);
            else
                element->SetAttributes(attribute);
            last = attribute;
        }
        builder.add(element);
        builder.m_node = element;
        builder.m_lastChild = nullptr;
    }

    static void onEnd(void* data, const XML_Char*)
    {
        eXmlTreeBuilder& builder = of(data);
        builder.flushText();
        builder.m_lastChild = builder.m_node;
        builder.m_node = builder.m_node->GetParent();
    }

    /// As the toolkit's reader: white space that begins a run of text is dropped unless it is kept, piece by piece.
    static void onText(void* data, const XML_Char* text, int length)
    {
        eXmlTreeBuilder& builder = of(data);
        const std::string_view piece(text, static_cast<std::size_t>(length));
        if (builder.m_text) {
            builder.m_pendingText += piece;
            return;
        }
        const bool isWhite = piece.find_first_not_of(" \t\r\n") == std::string_view::npos;
        if (isWhite && !builder.m_keepsWhitespace)
            return;
        auto* node = new wxXmlNode(wxXML_TEXT_NODE, "text", wxString(), builder.line());
        builder.add(node);
        builder.m_text = node;
        builder.m_pendingText = piece;
    }

    static void onCdataStart(void* data)
    {
        eXmlTreeBuilder& builder = of(data);
        auto* node = new wxXmlNode(wxXML_CDATA_SECTION_NODE, "cdata", wxString(), builder.line());
        builder.add(node);
        builder.m_text = node;
    }

    /// Text after the section is a node of its own.
    static void onCdataEnd(void* data) { of(data).flushText(); }

    static void onComment(void* data, const XML_Char* text)
    {
        eXmlTreeBuilder& builder = of(data);
        builder.add(new wxXmlNode(wxXML_COMMENT_NODE, "comment", wxString::FromUTF8(text), builder.line()));
    }

    static void onInstruction(void* data, const XML_Char* target, const XML_Char* text)
    {
        eXmlTreeBuilder& builder = of(data);
        builder.add(new wxXmlNode(wxXML_PI_NODE, wxString::FromUTF8(target), wxString::FromUTF8(text), builder.line()));
    }

    /// A single-byte encoding that the parser does not know, such as a Windows code page, through the toolkit's tables.
    static int onUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
    {
        wxCSConv conversion(wxString::FromUTF8(name));
        if (!conversion.IsOk())
            return XML_STATUS_ERROR;
        info->map[0] = 0;
        for (int byte = 1; byte < 256; ++byte) {
            const char narrow[2] = {static_cast<char>(byte), 0};
            wchar_t wide[4] = {};
            info->map[byte] = conversion.ToWChar(wide, 4, narrow, 2) == wxCONV_FAILED ? -1 : static_cast<int>(wide[0]);
        }
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }

    XML_Parser m_parser;
    bool m_keepsWhitespace;
    std::unique_ptr<wxXmlNode> m_document;
    wxXmlNode* m_node;
    wxXmlNode* m_lastChild = nullptr;
    /// The text or CDATA node that the parser's next pieces of text belong to, and those pieces.
    wxXmlNode* m_text = nullptr;
    std::string m_pendingText;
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
bool isNameInUtf8(const wxString& name, wxXmlNodeType kind)
{
    const wxString text = kind == wxXML_ATTRIBUTE_NODE ? "<a " + name + "=''/>"
                          : kind == wxXML_PI_NODE      ? "<?" + name + "?><a/>"
                                                       : "<" + name + "/>";
    const std::string utf8 = text.utf8_string();
    std::unique_ptr<wxXmlNode> document;
    return static_cast<bool>(eXmlTreeBuilder(false).parse(asBytes(utf8), document));
}

/// The first name of an element, attribute or processing instruction that could not be read back, if any.
std::optional<wxString> unwritableName(const wxXmlNode* document)
{
    std::vector<const wxXmlNode*> pending{document};
    while (!pending.empty()) {
        const wxXmlNode* node = pending.back();
        pending.pop_back();
        const bool isNamed = node->GetType() == wxXML_ELEMENT_NODE || node->GetType() == wxXML_PI_NODE;
        if (isNamed && !isAscii(node->GetName()) && !isNameInUtf8(node->GetName(), node->GetType()))
            return node->GetName();
        for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext()) {
            if (!isAscii(attribute->GetName()) && !isNameInUtf8(attribute->GetName(), wxXML_ATTRIBUTE_NODE))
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

    std::unique_ptr<wxXmlNode> loaded;
    if (eStatus status = eXmlTreeBuilder((flags & wxXMLDOC_KEEP_WHITESPACE_NODES) != 0).parse(bytes, loaded); !status)
        return status;
    const wxXmlNode* root = loaded->GetChildren();
    while (root && root->GetType() != wxXML_ELEMENT_NODE)
        root = root->GetNext();
    if (!root)
        return eStatus::failure(getText(eText::XmlNoElement));
    if (const std::optional<wxString> name = unwritableName(loaded.get()))
        return eStatus::failure(formatText(eText::XmlNameNotUtf8, *name));

    // The document stays marked as UTF-8, so that it is saved as that whatever it was read from.
    document.SetDocumentNode(loaded.release());
    return {};
}

eStatus loadXmlFile(wxXmlDocument& document, const wxString& path, int flags, std::size_t limit)
{
    std::vector<std::uint8_t> bytes;
    if (eStatus status = readFile(path, bytes, limit); !status)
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
