#pragma once
// The order of the program's list: the order of a pinyin dictionary.
#include "tools/store_builder/idiom_entry.h"

// Sorts by the toneless syllables, syllable by syllable (ü after u), then by
// their tones (the neutral tone last), then by the idiom's characters; the
// team's source files are ordered the same way. Entries whose pinyin cannot
// be read keep their place among equals; the builder reports them anyway.
void SortInPinyinOrder(IdiomEntries& entries);
