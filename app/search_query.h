#pragma once
// The list statements: the start-up list, the quick lookup's modes and the
// as-you-type filter. The user's text travels as a bound GBK byte string, so
// a quote or a backslash is searched for like any other character; `%` and
// `_` typed by the user still act as LIKE wildcards.
#include <string>

#include "data/sqlite_binding.h"

// The entries of the mode list, in list order.
enum class SearchMode : int {
    Fuzzy = 0,     // 模糊: the idiom contains the keyword
    Exact = 1,     // 精确: the idiom equals it
    Head = 2,      // 词首: the idiom starts with it
    Tail = 3,      // 词尾: the idiom ends with it
    Pinyin = 4,    // 拼音: the pinyin key starts with it
    Initials = 5,  // 简拼: the initials of the reading start with it
    Meaning = 6,   // 释义: the explanation, or for Latin text the English line, contains it
};

struct TListStatement {
    std::string Sql;
    TBindings Bindings;
};

TListStatement StartUpStatement();
// Pinyin and initials keywords are matched as PinyinKeyword gives them; a
// meaning keyword that passes the single-byte test searches the English line.
TListStatement QuickLookupStatement(SearchMode mode, const std::string& keyword);
// Filter box: pinyin or idiom prefix.
TListStatement FilterStatement(bool pinyin, const std::string& keyword);

// A mode list index; anything outside the list counts as its first entry.
SearchMode SearchModeFromIndex(int index);

// The mode a quick lookup runs. Latin text can only be pinyin in the four
// modes that search the idiom itself, and Chinese text has no initials, so
// the idiom is searched for it as in the fuzzy mode.
SearchMode LookupMode(SearchMode chosen, bool single_byte);
