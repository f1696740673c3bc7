/*
 * Decodes arbitrary bytes as a logger file and ignores the result.
 */
#include "Application/Logging/LogFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    decodeLoggerFile({data, size});
    return 0;
}
