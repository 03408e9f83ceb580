// The functions every connection carries for the initials and English lookups
// and for the chain game's links by sound.
#include <doctest/doctest.h>

#include <string>

#include "data/english_gloss.h"
#include "data/gbk.h"
#include "data/gob.h"
#include "data/pinyin_initials.h"
#include "data/pinyin_syllables.h"
#include "data/sqlite_table3.h"
#include "tests/support/temp_dir.h"

namespace {

std::string G(const char* utf8) { return Utf8ToGbk(utf8).value(); }
std::string U(std::string_view gbk) { return GbkToUtf8(std::string(gbk)); }

// The value of one expression on a fresh connection; "NULL" for NULL.
std::string Select(const std::string& expression, const TBindings& bindings)
{
    TempDir dir;
    TSQLiteDatabase db(dir.File("functions.edt"), gob::DatabaseKey);
    TSQLiteTable t(db, "select ifnull(" + expression + ", 'NULL')", bindings);
    return t.FieldAsString(0);
}

} // namespace

TEST_CASE("initials of the stored reading")
{
    CHECK(PinyinInitials(G("yī mǎ dāng xiān")) == "ymdx");
    CHECK(PinyinInitials(G("ài Bù Shì Shǒu")) == "abss");  // a syllable may start with a marked vowel
    CHECK(PinyinInitials(G("ǒu duàn sī lián")) == "odsl");
    CHECK(PinyinInitials(G("ǖ ǘ ǚ ǜ ü ê ń ň ɡ")) == "vvvvvenng");
    CHECK(PinyinInitials(G("lǜ shuǐ qīng shān")) == "lsqs");  // ü inside a syllable stays in it
    CHECK(PinyinInitials("yi1 ma3 dang1 xian1") == "ymdx");
    CHECK(PinyinInitials("yi1ma3dang1xian1") == "ymdx");  // a tone digit ends a syllable
    CHECK(PinyinInitials("xi'an-shi") == "xas");
    CHECK(PinyinInitials(G("bù rù hǔ xué，yān dé hǔ zǐ")) == "brhxydhz");

    SUBCASE("text that is no pinyin")
    {
        CHECK(PinyinInitials("") == "");
        CHECK(PinyinInitials(G("一马当先")) == "");
        // 乼 is 81 74: its trail byte is the letter t, yet no syllable
        CHECK(PinyinInitials(G("乼乼 ma")) == "m");
        CHECK(PinyinInitials("\x81") == "");
        CHECK(PinyinInitials("\xa8 ma\xa8") == "m");  // lead bytes without their trail
        CHECK(PinyinInitials("\xa8ma") == "a");     // A8 6D is one character: m is its trail
        CHECK(PinyinInitials(std::string("a\0b", 3)) == "ab");
        CHECK(PinyinInitials("take the lead") == "ttl");
    }
}

TEST_CASE("the English line of the further material")
{
    const std::string usage = G("【用法】作谓语。");
    CHECK(EnglishGloss(usage + "\r\n" + G("【英文】to take the lead; to be first")) == "to take the lead; to be first");
    CHECK(EnglishGloss(G("【英文】perseverance\r\n【例句】") + "x") == "perseverance");
    CHECK(EnglishGloss(G("【英文】")) == "");
    CHECK_FALSE(EnglishGloss(usage).has_value());
    CHECK_FALSE(EnglishGloss("").has_value());
    // only a line's start counts: not a label quoted in a line
    CHECK_FALSE(EnglishGloss(G("见【英文】take")).has_value());
    CHECK(EnglishGloss(G("见【英文】x\n【英文】lead")) == "lead");
}

TEST_CASE("the first and last syllables of a reading, with and without tones")
{
    const std::string reading = G("bù rù hǔ xué，yān dé hǔ zǐ");
    CHECK(U(FirstSyllable(reading)) == "bù");
    CHECK(U(LastSyllable(reading)) == "zǐ");
    CHECK(U(LastSyllable(G("Lǜ"))) == "Lǜ");
    CHECK(TonelessSyllable(G("Lǜ")) == "lv");
    CHECK(TonelessSyllable(G("ǎi")) == "ai");
    CHECK(LastSyllable("yi1 ma3") == "ma");
    CHECK(FirstSyllable(G("一马当先")).empty());
    CHECK(LastSyllable("").empty());
    // 乼 is 81 74: the t of its trail byte is no syllable of its own
    CHECK(LastSyllable(G("mǎ 乼")) == G("mǎ"));
    CHECK(FirstSyllable(G("乼 mǎ")) == G("mǎ"));
}

TEST_CASE("the functions are there on every connection, NULL in, NULL out")
{
    CHECK(Select("pinyin_initials(?)", {TBindValue::String(G("yī mǎ dāng xiān"))}) == "ymdx");
    CHECK(Select("pinyin_initials(null)", {}) == "NULL");
    CHECK(Select("pinyin_initials(?) like 'YM' || '%'", {TBindValue::String(G("yī mǎ"))}) == "1");
    CHECK(Select("english_gloss(?)", {TBindValue::String(G("【英文】lead"))}) == "lead");
    CHECK(Select("english_gloss(?)", {TBindValue::String("lead")}) == "NULL");
    CHECK(Select("english_gloss(null)", {}) == "NULL");
    CHECK(Select("english_gloss(x'a1bed3a2cec4a1bf4c656164')", {}) == "Lead");  // a blob is read as its bytes
    CHECK(Select("toneless(first_syllable(?))", {TBindValue::String(G("ǒu duàn sī lián"))}) == "ou");
    CHECK(Select("last_syllable(?)", {TBindValue::String(G("ǒu duàn sī lián"))}) == G("lián"));
    CHECK(Select("first_syllable(null) || toneless(null) || last_syllable(null)", {}) == "NULL");
}
