#pragma once

#include "Platform/Files.h"
#include "Platform/Status.h"

#include <wx/xml/xml.h>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

/// The toolkit walks and frees its trees by recursion, so deeper documents are refused.
constexpr int kMaxXmlDepth = 200;

/// The one XML reader; shows and logs nothing. After a success the document has a root; a failure leaves it unchanged.
eStatus loadXml(wxXmlDocument& document, std::span<const std::uint8_t> bytes, int flags = wxXMLDOC_NONE);
eStatus loadXmlFile(wxXmlDocument& document, const wxString& path, int flags = wxXMLDOC_NONE,
                    std::size_t limit = kDefaultReadLimit);

/// Far more than any settings file, desktop template or CAN stream that the program writes. A bigger one is refused
/// before it is parsed: the tree of a file of small elements takes some 20 times its size.
constexpr std::size_t kMaxSettingsXmlSize = std::size_t{4} << 20;

/// The document, which must have a root, as UTF-8. A character that XML forbids becomes "?", or nothing could read it.
std::vector<std::uint8_t> xmlToBytes(const wxXmlDocument& document, int indentStep = 2);
eStatus saveXmlFile(const wxXmlDocument& document, const wxString& path, int indentStep = 2);

using eXmlAttributes = std::initializer_list<std::pair<wxString, wxString>>;

/// Both return the new element, which its document owns.
wxXmlNode* createXmlRoot(wxXmlDocument& document, const wxString& name, eXmlAttributes attributes = {});
wxXmlNode* addXmlChild(wxXmlNode* parent, const wxString& name, eXmlAttributes attributes = {});
void addXmlText(wxXmlNode* element, const wxString& text);

/// True when it replaced a value, false when it added the attribute.
bool setXmlAttribute(wxXmlNode* node, const wxString& name, const wxString& value);

/// The range that `xmlChildren` returns.
class eXmlChildren {
public:
    class eIterator {
    public:
        eIterator(wxXmlNode* node, const wxString& name);
        wxXmlNode* operator*() const { return m_node; }
        eIterator& operator++();
        bool operator==(std::default_sentinel_t) const { return m_node == nullptr; }

    private:
        wxXmlNode* m_node;
        const wxString* m_name;
    };

    eXmlChildren(const wxXmlNode* parent, wxString name) : m_parent(parent), m_name(std::move(name)) {}
    eIterator begin() const { return {m_parent ? m_parent->GetChildren() : nullptr, m_name}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const wxXmlNode* m_parent;
    wxString m_name;
};

/// An attribute's name, compared exactly. A literal, which must be in ASCII, is compared as it stands: turning it into
/// a text would pass it through the locale's conversion, once for every attribute that a definition file is read for.
class eXmlName {
public:
    eXmlName(const char* ascii) : m_ascii(ascii) {}
    eXmlName(const wxString& text) : m_text(&text) {}

    bool matches(const wxString& name) const;

private:
    const char* m_ascii = nullptr;
    const wxString* m_text = nullptr;
};

// Everything below takes a null node as one without children and attributes, and compares names exactly.

/// `for (const wxXmlNode* child : xmlChildren(node, "name"))`; all child elements when no name is given.
eXmlChildren xmlChildren(const wxXmlNode* parent, const wxString& name = {});

wxXmlNode* findXmlChild(const wxXmlNode* parent, const wxString& name);
wxXmlNode* findXmlChildById(const wxXmlNode* parent, const wxString& name, const wxString& id);
int countXmlChildren(const wxXmlNode* parent, const wxString& name);

wxString getXmlAttribute(const wxXmlNode* node, eXmlName name, const wxString& fallback = {});
/// The same with a literal fallback, which becomes a text only when it is needed.
wxString getXmlAttribute(const wxXmlNode* node, eXmlName name, const char* fallback);
wxString getXmlChildAttribute(const wxXmlNode* parent, const wxString& childName, eXmlName name,
                              const wxString& fallback = {});

/// These also fall back when the value is not a 32-bit integer, a finite number with a point, or "0" or "1".
int getXmlAttributeInt(const wxXmlNode* node, eXmlName name, int fallback);
double getXmlAttributeDouble(const wxXmlNode* node, eXmlName name, double fallback);
bool getXmlAttributeBool(const wxXmlNode* node, eXmlName name, bool fallback);
