/*
 * Turns help markup into an HTML page in a single pass. convert() calls writeNext() on the text
 * that is left; this picks a writer by the first characters, and the writer appends to the page
 * and returns how many characters it used up. Headings, styles, lists and tables stay open in
 * members between the calls, and the line end closes headings and styles and decides whether a
 * list goes on. An exporter serves for one conversion, as the page is moved out at the end.
 */
#include "Application/Help/TrackdownHtmlExporter.h"

#include "Application/Help/TrackdownLink.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kNowhere = std::wstring_view::npos;
constexpr std::size_t kUsualPageLength = 16384;
// Compared with all the text that is left, not with the address alone: a shorter address at the
// very end of the markup stays plain text.
constexpr std::size_t kMinWebAddressRest = 12;
// A tab counts as two: two tabs and a blank make 5 and keep their width, while four blanks shrink
// to one.
constexpr std::size_t kMinFixedBlankWidth = 5;
constexpr wchar_t kTypographicApostrophe = L'\u2019';

constexpr std::pair<wchar_t, const wchar_t*> kEntities[] = {
    {L'\'', L"&apos;"}, {L'"', L"&quot;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'&', L"&amp;"},
};

/// The parts before and after the first separator; without one, all of the text is the first.
std::pair<std::wstring_view, std::wstring_view> splitAt(std::wstring_view text, wchar_t separator)
{
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == kNowhere ? std::wstring_view() : text.substr(at + 1)};
}

wchar_t asciiLower(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c;
}

bool isAddressCharacter(wchar_t c)
{
    // Full stop and comma are left out on purpose, for webAddressLength() takes them only when
    // more of the address follows.
    constexpr std::wstring_view kSigns = L"-_~!*'();:@&=+$/?#[]";
    return (asciiLower(c) >= L'a' && asciiLower(c) <= L'z') || (c >= L'0' && c <= L'9') || kSigns.find(c) != kNowhere;
}

/// 0 unless the text starts with a web address.
std::size_t webAddressLength(std::wstring_view text)
{
    if (text.size() < kMinWebAddressRest)
        return 0;
    for (const std::wstring_view scheme : {L"http://", L"https://"}) {
        if (!std::ranges::equal(text.substr(0, scheme.size()), scheme, {}, asciiLower))
            continue;
        // Grows only at address characters: of "ab/c.d, and" after the scheme, the full stop is
        // taken because "d" follows, but the comma is not, as the blank ends the search.
        std::size_t length = scheme.size();
        // Punctuation after an address belongs to the sentence.
        for (std::size_t at = length; at < text.size(); ++at) {
            if (isAddressCharacter(text[at]))
                length = at + 1;
            else if (text[at] != L'.' && text[at] != L',')
                break;
        }
        return length;
    }
    return 0;
}

} // namespace

eTrackdownHtmlExporter::eTrackdownHtmlExporter(std::wstring_view markup, bool rawHtml, bool showInternal)
    : m_rest(markup), m_rawHtml(rawHtml), m_showInternal(showInternal)
{
    m_html.reserve(kUsualPageLength);
}

std::wstring eTrackdownHtmlExporter::convert() &&
{
    m_html += L"<html>\r\n<body>\r\n";
    while (!m_rest.empty()) {
        // A writer may claim more than is left, such as 2 for a backslash at the very end, hence
        // the limit. It must never claim 0, or the index below would wrap around.
        const std::size_t taken = std::min(writeNext(), m_rest.size());
        m_previous = m_rest[taken - 1];
        m_rest.remove_prefix(taken);
    }
    m_html += L"</body>\r\n</html>\r\n";
    return std::move(m_html);
}

wchar_t eTrackdownHtmlExporter::peek(std::size_t ahead) const
{
    // A blank stands for what is past the end, so that markers can be tested without checking the
    // length.
    return ahead < m_rest.size() ? m_rest[ahead] : L' ';
}

std::size_t eTrackdownHtmlExporter::writeNext()
{
    const wchar_t c = peek(0);
    const wchar_t next = peek(1);
    // The flag is cleared at every step, so "##" makes a heading only as the first thing on a
    // line.
    if (std::exchange(m_lineStart, false) && c == L'#' && next == L'#') {
        m_heading = true;
        m_html += L"<font size=\"+5\"><b>";
        return 2;
    }
    if (const std::size_t taken = writeStyle())
        return taken;
    if (c == L'@' && next == L'@')
        return writeInternalMarker();
    if (c == L'!' && next == L'[')
        return writePicture();
    if (c == L'*' && next == L' ')
        return writeListItem();
    if (c == L'-' && next == L'-')
        return writeRule();
    if (c == L'$' && next == L'$') // only a sign for translators
        return 2;
    // Inside a table "|" is left to the switch as a cell border, and "^" is ordinary text.
    if (!m_table && (c == L'|' || c == L'^'))
        return writeTableStart();
    // Must come before the switch, whose default would write the first letter of the address as
    // plain text.
    if (const std::size_t taken = writeWebAddress())
        return taken;

    switch (c) {
    // The next character is used up here as well, so it is shown and does not act as markup: "\["
    // starts no link.
    case L'\\':
        appendVisible(next);
        return 2;
    case L'[':
        return writeLink();
    case L'|':
        return writeCellBorder();
    case L'\t':
    case L' ':
        return writeBlanks();
    case L'\n':
        return writeLineEnd();
    // Dropped, so that the line feed alone ends a line.
    case L'\r':
        return 1;
    case kTypographicApostrophe:
        appendVisible(L'\'');
        return 1;
    default:
        escape(c);
        return 1;
    }
}

std::size_t eTrackdownHtmlExporter::writeStyle()
{
    // The same marker opens and closes a style. The first match wins, so a marker that begins with
    // another one must stand before it.
    for (eStyle& style : m_styles) {
        if (m_rest.starts_with(style.marker)) {
            style.isOpen = !style.isOpen;
            m_html += style.isOpen ? style.openTag : style.closeTag;
            return style.marker.size();
        }
    }
    return 0;
}

std::size_t eTrackdownHtmlExporter::writeInternalMarker()
{
    // Flips even when notes are not shown, since the end of a note must be noticed in either case.
    m_internal = !m_internal;
    if (m_showInternal && m_internal)
        m_html.append(helpTags::kRed).append(L"<b>");
    else if (m_showInternal)
        m_html += L"</b></font>";
    return 2;
}

std::size_t eTrackdownHtmlExporter::writeListItem()
{
    if (!std::exchange(m_list, true))
        m_html += L"<ul>\n";
    m_html += L"<li>";
    return 2;
}

std::size_t eTrackdownHtmlExporter::writeRule()
{
    m_html += L"<hr>";
    closeHeading();
    return peek(2) == L'\n' ? 3 : 2;
}

std::size_t eTrackdownHtmlExporter::writePicture()
{
    // For "![x](a.png 200x100)" the source is "a.png", the width 200 and the height 100; the text
    // in brackets is not used. Without a size, neither attribute is written.
    const std::size_t bracket = std::min(m_rest.find_first_of(L"]\n"), m_rest.size());
    // The line ended before the bracket closed: the text up to the line feed is dropped, and the
    // line feed is left for writeLineEnd().
    if (peek(bracket) != L']')
        return bracket;
    const std::size_t end = std::min(m_rest.find_first_of(L")\n", bracket), m_rest.size());
    const std::wstring_view tail = m_rest.substr(bracket, end - bracket);
    if (tail.find(L'(') == kNowhere)
        return end + 1;

    const auto [source, size] = splitAt(splitAt(tail, L'(').second, L' ');
    const auto [width, height] = splitAt(size, L'x');
    m_html += L"<table width = \"100%\" height = \"100%\"><tr><td align = \"center\" valign = \"middle\">";
    m_html.append(L"<img src=\"").append(source).append(L"\"");
    if (!width.empty() && !height.empty())
        m_html.append(L" WIDTH=").append(width).append(L" HEIGHT=").append(height);
    m_html += L"></td></tr></table>";
    return end + 1;
}

std::size_t eTrackdownHtmlExporter::writeLink()
{
    const eTrackdownLink link(m_rest);
    if (link.isValid()) {
        m_html.append(L"<a href=\"").append(link.target).append(link.isClosed ? L"\">" : L">");
        m_html.append(link.shownText().ToStdWstring()).append(L"</a>");
        return link.source.size();
    }
    // An invalid link is shown as typed, and markup inside it has no effect because its whole
    // source is used up here.
    for (const wchar_t& c : link.source) {
        for (const wchar_t written : c == L'\n' ? L"\r\n<br>" : std::wstring_view(&c, 1))
            escape(written);
    }
    return link.source.size();
}

std::size_t eTrackdownHtmlExporter::writeTableStart()
{
    m_table = true;
    // "||" starts a table without a header row; a single "|" or "^" makes the first row a header.
    // So "|A|B|" with "|1|2|" on the next line gives a header row and a body row.
    m_headerRow = !m_rest.starts_with(L"||");
    m_html += helpTags::kTable;
    if (m_headerRow)
        m_html += peek(0) == L'^' ? helpTags::kBlueHeaderRow : helpTags::kHeaderRow;
    else
        m_html += helpTags::kBodyRow;
    openCell();
    return m_headerRow ? 1 : 2;
}

std::size_t eTrackdownHtmlExporter::writeCellBorder()
{
    // After a line feed the border begins a row, so there is no cell to close.
    if (m_previous != L'\n')
        m_html += m_headerRow ? L"</font></th>" : L"</td>";
    if (peek(1) != L'\n') {
        openCell();
        return 1;
    }
    m_headerRow = false;
    // The row ends here, and the table goes on only if the next line starts with "|".
    m_table = peek(2) == L'|';
    m_html.append(L"</tr>").append(m_table ? helpTags::kBodyRow : L"</table>");
    return 1;
}

std::size_t eTrackdownHtmlExporter::writeBlanks()
{
    const std::wstring_view run = m_rest.substr(0, m_rest.find_first_not_of(L" \t"));
    const std::size_t width = run.size() + static_cast<std::size_t>(std::ranges::count(run, L'\t'));
    if (width < kMinFixedBlankWidth) {
        appendVisible(L' ');
    } else if (!isHidden()) {
        for (std::size_t written = 0; written < width; ++written)
            m_html += L"&nbsp;";
    }
    return run.size();
}

std::size_t eTrackdownHtmlExporter::writeLineEnd()
{
    closeHeading();
    for (eStyle& style : m_styles) {
        if (std::exchange(style.isOpen, false))
            m_html += style.closeTag;
    }
    if (m_list) {
        // The list goes on only if the next line is an item too; otherwise it is closed here.
        m_list = peek(1) == L'*' && peek(2) == L' ';
        m_html += m_list ? L"</li>" : L"</li>\n</ul>";
    } else if (!m_table) {
        m_html += L"<br>\r\n";
    }
    m_lineStart = true;
    return 1;
}

std::size_t eTrackdownHtmlExporter::writeWebAddress()
{
    const std::wstring_view address = m_rest.substr(0, webAddressLength(m_rest));
    if (!address.empty())
        m_html.append(L"<a href=\"").append(address).append(L"\">").append(address).append(L"</a>");
    return address.size();
}

void eTrackdownHtmlExporter::closeHeading()
{
    // Both a rule and the line end call this; clearing the flag keeps the tags from being closed
    // twice.
    if (std::exchange(m_heading, false))
        m_html += L"</font></b>";
}

void eTrackdownHtmlExporter::openCell()
{
    // These tags must match the ones that writeCellBorder() closes, so m_headerRow has to be set
    // before a cell is opened.
    m_html += m_headerRow ? L"<th><font color=\"white\">" : L"<td>";
}

void eTrackdownHtmlExporter::appendVisible(wchar_t character)
{
    if (!isHidden())
        m_html += character;
}

void eTrackdownHtmlExporter::escape(wchar_t character)
{
    if (isHidden())
        return;
    const auto* entity = std::ranges::find(kEntities, character, [](const auto& row) { return row.first; });
    // Tested first, so it holds with raw HTML as well: "é" becomes "&#233;". Entities such as
    // "&lt;" are written only without raw HTML, where a typed tag has to show as text.
    if (character < L' ' || character > L'~')
        m_html.append(L"&#").append(std::to_wstring(static_cast<unsigned>(character))).append(L";");
    else if (!m_rawHtml && entity != std::end(kEntities))
        m_html += entity->second;
    else
        m_html += character;
}
