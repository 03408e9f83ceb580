/*
 * Splits a GBK pinyin reading into runs of pinyin letters and exposes them as SQL functions on a
 * connection. It steps through the text by whole characters with GbkCharSize and asks PinyinLetter
 * whether each one is a pinyin letter. The first and last runs come back as slices of the input,
 * and the toneless form is a new string of plain lower-case letters.
 */
#include "data/pinyin_syllables.h"

#include <vector>

#include "data/gbk.h"
#include "data/pinyin_initials.h"
#include "data/sqlite_engine.h"

namespace {

// A run as byte offsets into the input, from inclusive and to exclusive.
struct Span {
    size_t from = 0;
    size_t to = 0;
};

// Every run of pinyin letters, by whole characters, so a trail byte that looks
// like a letter never starts or ends one.
std::vector<Span> Syllables(std::string_view gbk)
{
    // For "yī mǎ" this gives {0,3} and {4,7}, because ī and ǎ are double-byte tone-marked letters
    // and the space separates the two runs.
    std::vector<Span> runs;
    bool in_syllable = false;
    for (size_t pos = 0; pos < gbk.size();) {
        const size_t size = GbkCharSize(gbk, pos);
        const bool letter = PinyinLetter(gbk, pos, size) != 0;
        if (letter && !in_syllable)
            runs.push_back({pos, pos});
        if (letter)
            runs.back().to = pos + size;
        in_syllable = letter;
        pos += size;
    }
    return runs;
}

// The slice points into gbk, so it is valid only as long as the caller's bytes are.
std::string_view Part(std::string_view gbk, const Span& span) { return gbk.substr(span.from, span.to - span.from); }

} // namespace

std::string_view FirstSyllable(std::string_view gbk)
{
    const auto runs = Syllables(gbk);
    return runs.empty() ? std::string_view() : Part(gbk, runs.front());
}

std::string_view LastSyllable(std::string_view gbk)
{
    const auto runs = Syllables(gbk);
    return runs.empty() ? std::string_view() : Part(gbk, runs.back());
}

// Reads the whole input, not only one run, and drops everything that is not a pinyin letter. So
// "yī mǎ" gives "yima", and "Lǜ" gives "lv".
std::string TonelessSyllable(std::string_view gbk)
{
    std::string letters;
    for (size_t pos = 0; pos < gbk.size();) {
        const size_t size = GbkCharSize(gbk, pos);
        if (const char letter = PinyinLetter(gbk, pos, size))
            letters += letter;
        pos += size;
    }
    return letters;
}

void RegisterPinyinSyllables(sqlite3* db)
{
    RegisterTextFunction<FirstSyllable>(db, "first_syllable");
    RegisterTextFunction<LastSyllable>(db, "last_syllable");
    RegisterTextFunction<TonelessSyllable>(db, "toneless");
}
