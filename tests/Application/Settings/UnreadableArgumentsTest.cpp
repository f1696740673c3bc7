// Label: whole
#include "Application/Settings/CommandLine.h"

#include <gmock/gmock.h>

#include <clocale>

namespace {

TEST(UnreadableArguments, AreThoseThatAreNotTextInTheUsersEncodingWithTheirBytesEscaped)
{
    // Copied into a string, because a later setlocale() call may overwrite the text that the
    // returned pointer refers to.
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    // The UTF-8 name is split in two literals, or the 'e' would be read as a further digit of the
    // escape before it. The last argument is a lead byte without its continuation, which is
    // reported as the octal escape \303.
    const char* const arguments[] = {"qyx",
                                     "-glorn",
                                     "bad\xff name.qyxg3",
                                     "Gr\xc3\xb6\xc3\x9f"
                                     "e.qyxg3",
                                     "",
                                     "\xc3"};
    EXPECT_THAT(unreadableArguments(std::ssize(arguments), arguments),
                testing::ElementsAre("bad\\377 name.qyxg3", "\\303"));
    std::setlocale(LC_CTYPE, before.c_str());
}

} // namespace
