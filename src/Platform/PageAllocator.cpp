/*
 * Maps private, zero-filled memory straight from the kernel and turns a failed mapping, a zero
 * size included, into std::bad_alloc.
 */
#include "Platform/PageAllocator.h"

#include <new>

#include <sys/mman.h>

void* mapPages(std::size_t bytes)
{
    void* start = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        throw std::bad_alloc();
    return start;
}

void unmapPages(void* start, std::size_t bytes) noexcept
{
    ::munmap(start, bytes);
}
