#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "values are copied to and from ECU images as they are");

template <typename T>
concept eScalar = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Whether `size` bytes at `offset` lie inside `total` bytes; cannot overflow.
constexpr bool rangeFits(std::size_t offset, std::size_t size, std::size_t total)
{
    return offset <= total && size <= total - offset;
}

/// The caller vouches for the range; use `eByteReader` on bytes from outside.
template <eScalar T>
T readLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset = 0)
{
    assert(rangeFits(offset, sizeof(T), bytes.size()));
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

template <eScalar T>
void writeLittleEndian(std::span<std::uint8_t> bytes, std::size_t offset, std::type_identity_t<T> value)
{
    assert(rangeFits(offset, sizeof(T), bytes.size()));
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

template <eScalar T>
void appendLittleEndian(std::vector<std::uint8_t>& bytes, std::type_identity_t<T> value)
{
    bytes.resize(bytes.size() + sizeof(T));
    writeLittleEndian<T>(bytes, bytes.size() - sizeof(T), value);
}

inline std::span<const std::uint8_t> asBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asChars(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Reads little-endian values in order. Past the end it yields zeros and remembers that, so one check at the end does.
class eByteReader {
public:
    explicit eByteReader(std::span<const std::uint8_t> bytes) : m_rest(bytes) {}

    template <eScalar T>
    T read()
    {
        const auto bytes = take(sizeof(T));
        return bytes.empty() ? T{} : readLittleEndian<T>(bytes);
    }

    /// The next `size` bytes; none when fewer remain.
    std::span<const std::uint8_t> take(std::size_t size)
    {
        if (size > m_rest.size()) {
            m_overrun = true;
            m_rest = {};
            return {};
        }
        const auto taken = m_rest.first(size);
        m_rest = m_rest.subspan(size);
        return taken;
    }

    std::size_t remaining() const { return m_rest.size(); }
    bool overrun() const { return m_overrun; }

private:
    std::span<const std::uint8_t> m_rest;
    bool m_overrun = false;
};
