#pragma once

#include <cstdio>

#include <unistd.h>

/// The bytes of the process that are in memory, as the system counts them: freed memory that the heap keeps counts too.
inline double residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}
