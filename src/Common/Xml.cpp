/*
 * Searches, reads and extends the toolkit's XML trees. Child searches rest on firstMatch, directly
 * or through the xmlChildren range, and attribute searches on findAttribute; both pass a null node
 * through as "not found". The typed getters parse the attribute's text and use the fallback when
 * it is missing or does not parse. New elements belong to the tree as soon as they are attached.
 */
#include "Common/Xml.h"

#include "Common/Numbers.h"

namespace {

// Tests `node` itself before its siblings and skips text, comments and other nodes that are not
// elements. An empty name accepts any element.
wxXmlNode* firstMatch(wxXmlNode* node, const wxString& name)
{
    while (node && (node->GetType() != wxXML_ELEMENT_NODE || (!name.empty() && node->GetName() != name)))
        node = node->GetNext();
    return node;
}

wxXmlAttribute* findAttribute(const wxXmlNode* node, eXmlName name)
{
    wxXmlAttribute* attribute = node ? node->GetAttributes() : nullptr;
    while (attribute && !name.matches(attribute->GetName()))
        attribute = attribute->GetNext();
    return attribute;
}

wxXmlNode* newElement(const wxString& name, eXmlAttributes attributes)
{
    // Nothing owns the element yet, so both callers attach it at once.
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    for (const auto& [key, value] : attributes)
        element->AddAttribute(key, value);
    return element;
}

} // namespace

bool eXmlName::matches(const wxString& name) const
{
    if (m_text)
        return name == *m_text;
    const wchar_t* text = name.wc_str();
    const char* ascii = m_ascii;
    while (*ascii != '\0' && *text == static_cast<unsigned char>(*ascii)) {
        ++ascii;
        ++text;
    }
    // Both texts must have ended: "id" against "idx" leaves the loop with "x" unread and does not
    // match.
    return *ascii == '\0' && *text == L'\0';
}

wxXmlNode* createXmlRoot(wxXmlDocument& document, const wxString& name, eXmlAttributes attributes)
{
    wxXmlNode* root = newElement(name, attributes);
    document.SetRoot(root);
    return root;
}

wxXmlNode* addXmlChild(wxXmlNode* parent, const wxString& name, eXmlAttributes attributes)
{
    wxXmlNode* child = newElement(name, attributes);
    parent->AddChild(child);
    return child;
}

void addXmlText(wxXmlNode* element, const wxString& text)
{
    element->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), text));
}

bool setXmlAttribute(wxXmlNode* node, const wxString& name, const wxString& value)
{
    if (wxXmlAttribute* attribute = findAttribute(node, name)) {
        attribute->SetValue(value);
        return true;
    }
    // Unlike the search above, this needs a node that is not null.
    node->AddAttribute(name, value);
    return false;
}

// Keeps a pointer to the range's name, so an iterator must not outlive its range. A range-based
// for loop keeps the range alive.
eXmlChildren::eIterator::eIterator(wxXmlNode* node, const wxString& name)
    : m_node(firstMatch(node, name)), m_name(&name)
{
}

eXmlChildren::eIterator& eXmlChildren::eIterator::operator++()
{
    // Starts from the next sibling, or the current node would match again. The current child must
    // therefore still exist, and an iterator at the end must not be advanced.
    m_node = firstMatch(m_node->GetNext(), *m_name);
    return *this;
}

eXmlChildren xmlChildren(const wxXmlNode* parent, const wxString& name)
{
    return {parent, name};
}

wxXmlNode* findXmlChild(const wxXmlNode* parent, const wxString& name)
{
    // An empty name finds nothing here, whereas in xmlChildren it stands for all elements.
    return parent && !name.empty() ? firstMatch(parent->GetChildren(), name) : nullptr;
}

wxXmlNode* findXmlChildById(const wxXmlNode* parent, const wxString& name, const wxString& id)
{
    for (wxXmlNode* child : xmlChildren(parent, name)) {
        // The first match wins. A child without the attribute reads as empty, so it matches an
        // empty `id`.
        if (getXmlAttribute(child, "id") == id)
            return child;
    }
    return nullptr;
}

int countXmlChildren(const wxXmlNode* parent, const wxString& name)
{
    int count = 0;
    for ([[maybe_unused]] const wxXmlNode* child : xmlChildren(parent, name))
        ++count;
    return count;
}

wxString getXmlAttribute(const wxXmlNode* node, eXmlName name, const wxString& fallback)
{
    const wxXmlAttribute* attribute = findAttribute(node, name);
    // An attribute that is present but empty gives the empty text, not the fallback.
    return attribute ? attribute->GetValue() : fallback;
}

wxString getXmlAttribute(const wxXmlNode* node, eXmlName name, const char* fallback)
{
    const wxXmlAttribute* attribute = findAttribute(node, name);
    return attribute ? attribute->GetValue() : wxString(fallback);
}

wxString getXmlChildAttribute(const wxXmlNode* parent, const wxString& childName, eXmlName name,
                              const wxString& fallback)
{
    // Looks only at the first child of that name; when it lacks the attribute, later ones are not
    // tried.
    return getXmlAttribute(findXmlChild(parent, childName), name, fallback);
}

int getXmlAttributeInt(const wxXmlNode* node, eXmlName name, int fallback)
{
    const wxXmlAttribute* attribute = findAttribute(node, name);
    // "12" gives 12, while "abc" gives the fallback just as a missing attribute does.
    return attribute ? parseInt(attribute->GetValue()).value_or(fallback) : fallback;
}

double getXmlAttributeDouble(const wxXmlNode* node, eXmlName name, double fallback)
{
    const wxXmlAttribute* attribute = findAttribute(node, name);
    return attribute ? parseDouble(attribute->GetValue()).value_or(fallback) : fallback;
}

bool getXmlAttributeBool(const wxXmlNode* node, eXmlName name, bool fallback)
{
    const wxXmlAttribute* attribute = findAttribute(node, name);
    // Only "0" and "1" count, so "true" gives the fallback, even when that is false.
    return attribute ? parseBool(attribute->GetValue()).value_or(fallback) : fallback;
}
