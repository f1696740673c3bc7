#pragma once

#include <string_view>

// Every variable, table and log channel that the code asks for by name. A test shows that the shipped definitions
// hold them all. QYX_NAME_AS is for a name that is no C++ identifier.

#define QYX_NAME_AS(identifier, name) inline constexpr std::string_view identifier = name;
#define QYX_NAME(name) QYX_NAME_AS(name, #name)

namespace vars {
#include "Application/Definitions/Names/Variables.def"
} // namespace vars

namespace tables {
#include "Application/Definitions/Names/Tables.def"
} // namespace tables

namespace channels {
#include "Application/Definitions/Names/Channels.def"
} // namespace channels

#undef QYX_NAME
#undef QYX_NAME_AS
