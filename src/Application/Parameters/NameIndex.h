#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>
#include <unordered_map>

/// A name handed to a lookup, as any kind of text. Only a wxString is converted; the others allocate nothing.
class eNameRef {
public:
    eNameRef(std::string_view name) : m_view(name) {}
    eNameRef(const char* name) : m_view(name) {}
    eNameRef(const std::string& name) : m_view(name) {}
    eNameRef(const wxString& name) : m_converted(name.utf8_string()), m_view(m_converted) {}
    eNameRef(const eNameRef&) = delete;
    eNameRef& operator=(const eNameRef&) = delete;

    std::string_view view() const { return m_view; }

private:
    std::string m_converted;
    std::string_view m_view;
};

/// Positions in a list by exact name.
class eNameIndex {
public:
    /// Of two equal names the first keeps its position.
    void add(const eNameRef& name, int position) { m_positions.emplace(name.view(), position); }
    void clear() { m_positions.clear(); }

    /// -1 for an unknown name.
    int find(const eNameRef& name) const
    {
        const auto found = m_positions.find(name.view());
        return found == m_positions.end() ? -1 : found->second;
    }

private:
    struct eHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, int, eHash, std::equal_to<>> m_positions;
};
