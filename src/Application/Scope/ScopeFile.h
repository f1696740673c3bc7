#pragma once

#include "Application/Scope/ScopeData.h"

#include <wx/string.h>

#include <optional>
#include <span>
#include <vector>

class wxDateTime;

inline constexpr const char* kScopeFileExtension = ".qyxgscp3";

std::vector<std::uint8_t> encodeScopeFile(const eScopeData& capture);
/// Nothing unless the file holds a whole capture.
std::optional<eScopeData> decodeScopeFile(std::span<const std::uint8_t> file);

/// Without the extension.
wxString defaultScopeFileName(const wxDateTime& now);
