#pragma once

#include "Common/Texts.h"
#include "UI/Workspace/Commands.h"

#include <optional>
#include <span>
#include <variant>

enum class eMenu { None, File, Edit, UserNames, Desktops, Tools, Window, Help };

/// When a command can be used, before its feature has a say.
enum class eCommandRule {
    Always,
    Idle,      ///< not while connecting, nor with an ECU that only logs
    Connected, ///< to an ECU that takes changes
    Developer, ///< absent without "-dev"
};

struct eMenuCommand {
    eCommandId id;
    eMenu menu;
    /// A separator stands where the group changes.
    int group;
    /// With mnemonic and shortcut.
    std::variant<eText, const char*> text;
    const char* icon = nullptr;
    eCommandRule rule = eCommandRule::Always;
    std::optional<eText> hint = {};

    wxString menuLabel() const;
    /// Without mnemonic, shortcut and trailing dots.
    wxString name() const;
    wxString shortcut() const;
};

struct eToolbarEntry {
    eCommandId id;
    int group;
    /// Written beside the icon: null for none, empty for the command's name.
    const char* label = nullptr;
};

/// In menu order.
std::span<const eMenuCommand> commandCatalogue();
const eMenuCommand& menuCommand(eCommandId id);

std::span<const eToolbarEntry> toolbarCatalogue();
