#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

/// A text in the help's markup, which docs/file-formats.md describes.
class eTrackdownDocument {
public:
    struct eSpan {
        std::size_t start = 0;
        std::size_t length = 0;

        bool operator==(const eSpan&) const = default;
    };

    /// With `rawHtml`, HTML that is typed into the markup reaches the page.
    explicit eTrackdownDocument(bool rawHtml) : m_rawHtml(rawHtml) {}

    /// A `substitution` that is not empty takes the place of every "{#1}".
    void setText(wxString markup, const wxString& substitution = {});
    wxString text() const { return m_markup; }

    /// Never fails: what is malformed is dropped or shown as it stands.
    wxString toHtml() const;

    /// Reads the first "&&include(help://scope/item)", and cuts the text off up to its parenthesis.
    bool parseInclude(wxString& scope, wxString& item);
    /// Where the valid links are, in order.
    std::vector<eSpan> findLinks() const;

    /// Shows the editorial notes between "@@" markers.
    bool showInternal = false;

private:
    std::wstring m_markup;
    bool m_rawHtml;
};

/// The page that a reader sees for a text.
wxString helpMarkupToHtml(const wxString& markup);
