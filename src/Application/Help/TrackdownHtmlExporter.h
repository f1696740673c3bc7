#pragma once

#include <string>
#include <string_view>

/// The tags that state colours, for whoever shows a page on another background.
namespace helpTags {
inline constexpr const wchar_t* kTable = L"<table cellspacing=\"1\" bgcolor=\"#383838\">";
inline constexpr const wchar_t* kBodyRow = L"<tr bgcolor=\"#FFFFFF\">";
inline constexpr const wchar_t* kHeaderRow = L"<tr bgcolor=\"#000000\">";
inline constexpr const wchar_t* kBlueHeaderRow = L"<tr bgcolor=\"#3963bf\">";
inline constexpr const wchar_t* kRed = L"<font color=\"red\">";
} // namespace helpTags

/// One conversion of help markup to HTML: a single pass from left to right that balances no tags.
class eTrackdownHtmlExporter {
public:
    eTrackdownHtmlExporter(std::wstring_view markup, bool rawHtml, bool showInternal);

    std::wstring convert() &&;

private:
    struct eStyle {
        std::wstring_view marker;
        const wchar_t* openTag;
        const wchar_t* closeTag;
        bool isOpen = false;
    };

    /// A blank past the end.
    wchar_t peek(std::size_t ahead) const;
    bool isHidden() const { return m_internal && !m_showInternal; }

    // Each writes the construct at the start of `m_rest` and returns the number of characters that it took.
    std::size_t writeNext();
    std::size_t writeStyle();
    std::size_t writeInternalMarker();
    std::size_t writeListItem();
    std::size_t writeRule();
    std::size_t writePicture();
    std::size_t writeLink();
    std::size_t writeTableStart();
    std::size_t writeCellBorder();
    std::size_t writeBlanks();
    std::size_t writeLineEnd();
    std::size_t writeWebAddress();

    void closeHeading();
    void openCell();
    void appendVisible(wchar_t character);
    void escape(wchar_t character);

    std::wstring_view m_rest;
    std::wstring m_html;
    bool m_rawHtml;
    bool m_showInternal;

    /// In the order in which the end of a line closes them.
    eStyle m_styles[4] = {{L"**", L"<b>", L"</b>"},
                          {L"__", L"<i>", L"</i>"},
                          {L"`", L"<code>", L"</code>"},
                          {L"!!", helpTags::kRed, L"</font>"}};
    wchar_t m_previous = 0;
    bool m_lineStart = true;
    bool m_heading = false;
    bool m_internal = false;
    bool m_list = false;
    bool m_table = false;
    bool m_headerRow = false;
};
