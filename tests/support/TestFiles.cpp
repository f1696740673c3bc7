/*
 * Reads and writes whole files in binary mode through the standard streams.
 */
#include "support/TestFiles.h"

#include "Platform/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::string readTestFile(const wxString& path)
{
    std::ostringstream content;
    // A file that did not open yields no characters, which leaves the text empty.
    content << std::ifstream(nativePath(path), std::ios::binary).rdbuf();
    return content.str();
}

void writeTestFile(const wxString& path, std::string_view content)
{
    const std::filesystem::path file = nativePath(path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream;
    // Set before `open`, so that a file that cannot be opened throws as well as a failed write.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream.open(file, std::ios::binary);
    stream << content;
}
