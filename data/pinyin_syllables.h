#pragma once
// Syllables of a stored reading (`pingyin`, GBK: yī mǎ dāng xiān), so the
// chain game can go on through a character that sounds like a dead end's.
#include <string>
#include <string_view>

struct sqlite3;

// The first and the last run of pinyin letters, tone marks kept, as stored
// bytes; empty when the reading has none.
std::string_view FirstSyllable(std::string_view gbk);
std::string_view LastSyllable(std::string_view gbk);

// A syllable's letters without tones, in lower case (ǚ -> v, Lǜ -> lv), so
// the four tones of one sound compare equal.
std::string TonelessSyllable(std::string_view gbk);

// first_syllable(text), last_syllable(text) and toneless(text) on a
// connection; NULL for NULL.
void RegisterPinyinSyllables(sqlite3* db);
