// The shared text rules.
#include <doctest/doctest.h>

#include "app/text_rules.h"
#include "data/gbk.h"

namespace {

// Converts a UTF-8 literal to GBK; value() throws if a character has no GBK form.
std::string G(const char* utf8) { return Utf8ToGbk(utf8).value(); }

} // namespace

TEST_CASE("Trim strips white space and control characters, nothing else")
{
    CHECK(Trim("") == "");
    CHECK(Trim(" \t\r\n\x01\x1f ") == "");
    CHECK(Trim(" a b ") == "a b");
    // DEL (0x7f) is neither white space nor a control character here, so it is kept.
    CHECK(Trim("\x7f") == "\x7f");
    CHECK(Trim(G("　一马　")) == G("　一马　"));  // the ideographic space is a character
    // A trailing NUL byte is stripped as a control character.
    CHECK(Trim(std::string("\n") + G("一马") + std::string(1, '\0')) == G("一马"));
}

TEST_CASE("the single-byte test and the last character work on GBK characters")
{
    CHECK(IsSingleByteText(""));
    CHECK(IsSingleByteText("yima"));
    CHECK(IsSingleByteText("a_c'%\\ \t"));
    CHECK_FALSE(IsSingleByteText(G("一马")));
    CHECK_FALSE(IsSingleByteText("yi" + G("马")));
    // Its trail byte is the ASCII letter t, yet its lead byte alone makes the text double-byte.
    CHECK_FALSE(IsSingleByteText(G("乼")));

    CHECK(LastCharacter("") == "");
    CHECK(LastCharacter(G("一马当先")) == G("先"));
    CHECK(LastCharacter(G("一马当a")) == "a");
    CHECK(LastCharacter(G("一马当乼")) == G("乼"));  // trail byte 't' is not a character of its own
    CHECK(LastCharacter(G("乗")) == G("乗"));
    CHECK(LastCharacter("abc") == "c");
}
