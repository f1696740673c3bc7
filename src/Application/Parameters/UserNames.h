#pragma once

#include <wx/string.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

enum class eLabelStyle {
    UserNameFirst, ///< "Fan, Aux 1"
    UserNameLast,  ///< "Aux 1 (Fan)"
};

/// The names that the user gives to the ECU's inputs and outputs. The ECU stores them, one slot a channel.
class eUserNames {
public:
    static constexpr int kSlotCount = 87;
    static constexpr int kSlotSize = 16;
    static constexpr int kBlockSize = 1792;
    static constexpr int kPageSize = 32;
    static constexpr int kPageCount = kBlockSize / kPageSize;
    /// The first firmware with today's order of slots.
    static constexpr int kCurrentLayoutVersion = 3026;

    /// An object that does not track pages never has a dirty one.
    explicit eUserNames(bool tracksPages = true);

    /// The channels' own names, in slot order.
    static std::span<const wxString> defaultNames();

    /// Empty for a slot that does not exist.
    wxString getUserName(int slot) const;
    /// Stores up to 16 Latin-1 characters and marks the page if that changes it.
    void setUserName(int slot, const wxString& text);
    /// Empties the block and marks every page.
    void clearAll();

    /// A caption that holds a channel's name, joined with the user's name for that channel if there is one.
    wxString getLabelWithUserName(const wxString& caption, eLabelStyle style) const;

    /// Empties the names that an ECU's blank or damaged memory produces.
    void sanitizeNames();
    /// Moves the names of a block older than `kCurrentLayoutVersion` to their present slots.
    void upgradeLayout();
    void markAllPagesDirty();

    std::array<std::uint8_t, kBlockSize> block{};
    /// The pages of `block` that have yet to be written to the ECU.
    std::bitset<kPageCount> dirtyPages;

private:
    bool m_tracksPages;
};
