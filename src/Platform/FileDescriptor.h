#pragma once

#include <utility>

#include <unistd.h>

/// Owns an open file descriptor.
class eFileDescriptor {
public:
    eFileDescriptor() = default;
    explicit eFileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    eFileDescriptor(eFileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

    eFileDescriptor& operator=(eFileDescriptor&& other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }

    ~eFileDescriptor()
    {
        if (isOpen())
            ::close(m_descriptor);
    }

    bool isOpen() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }
    /// Hands the descriptor to the caller, who closes it.
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor = -1;
};
