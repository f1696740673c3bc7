#pragma once

#include <cstddef>

/// Whole pages mapped from the system for each allocation, and given back to it when freed, whichever thread frees
/// them. For big blocks that one thread allocates and another frees: the heap keeps those in the arena of the thread
/// that allocated them, and maps them by themselves only below a threshold that it raises whenever it unmaps one.
void* mapPages(std::size_t bytes);
void unmapPages(void* start, std::size_t bytes) noexcept;

template <class T>
struct ePageAllocator {
    using value_type = T;

    ePageAllocator() = default;
    template <class U>
    explicit ePageAllocator(const ePageAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(mapPages(count * sizeof(T))); }
    void deallocate(T* start, std::size_t count) noexcept { unmapPages(start, count * sizeof(T)); }

    template <class U>
    bool operator==(const ePageAllocator<U>&) const noexcept
    {
        return true;
    }
};
