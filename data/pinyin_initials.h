#pragma once
// Finding an idiom by its initials (ymdx for 一马当先) on any store: the
// initials come from the reading in `pingyin` (yī mǎ dāng xiān, GBK) when a
// statement asks, so no column has to hold them.
#include <cstddef>
#include <string>
#include <string_view>

struct sqlite3;

// The letter the character at text[pos] (size bytes) stands for in pinyin, in
// lower case: an ASCII letter, or a GBK tone-marked or special pinyin letter
// (ǎ -> a, ü and its tones -> v, as the search key writes it). 0 for anything else.
char PinyinLetter(std::string_view text, size_t pos, size_t size);

// The first letter of every syllable, a syllable being a run of pinyin
// letters. Everything else only separates: spaces, apostrophes, tone digits,
// Chinese characters, bytes that form no character. Text that is no pinyin
// gives the initials of its Latin words, or nothing.
std::string PinyinInitials(std::string_view gbk);

// pinyin_initials(text) on a connection; NULL for NULL.
void RegisterPinyinInitials(sqlite3* db);
