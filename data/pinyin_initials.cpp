#include "data/pinyin_initials.h"

#include "data/gbk.h"
#include "data/sqlite_engine.h"

namespace {

// GBK A8A1 to A8C0: ā á ǎ à ē é ě è ī í ǐ ì ō ó ǒ ò ū ú ǔ ù ǖ ǘ ǚ ǜ ü ê ɑ ḿ ń ň ǹ ɡ.
constexpr char kMarkedLetters[] = "aaaaeeeeiiiioooouuuuvvvvveamnnng";

} // namespace

char PinyinLetter(std::string_view text, size_t pos, size_t size)
{
    const auto c = static_cast<unsigned char>(text[pos]);
    if (size == 1) {
        if (c >= 'a' && c <= 'z')
            return static_cast<char>(c);
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : 0;
    }
    const auto trail = static_cast<unsigned char>(text[pos + 1]);
    if (c != 0xA8 || trail < 0xA1 || trail > 0xC0)
        return 0;
    return kMarkedLetters[trail - 0xA1];
}

std::string PinyinInitials(std::string_view gbk)
{
    std::string initials;
    bool in_syllable = false;
    for (size_t pos = 0; pos < gbk.size();) {
        const size_t size = GbkCharSize(gbk, pos);
        const char letter = PinyinLetter(gbk, pos, size);
        if (letter && !in_syllable)
            initials += letter;
        in_syllable = letter != 0;
        pos += size;
    }
    return initials;
}

void RegisterPinyinInitials(sqlite3* db)
{
    RegisterTextFunction<PinyinInitials>(db, "pinyin_initials");
}
