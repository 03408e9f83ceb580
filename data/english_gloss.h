#pragma once
// Finding an idiom by its English meaning. The store builder appends the
// English glosses to `oth` as a line of their own, "【英文】" and the glosses;
// searching that line alone keeps an English keyword from matching a Latin
// word elsewhere in the entry (a romanised name in a source, say).
#include <optional>
#include <string_view>

struct sqlite3;

// The glosses of the first line of oth (GBK) that starts with "【英文】",
// without the label and the line break; nullopt when no line does.
std::optional<std::string_view> EnglishGloss(std::string_view oth);

// english_gloss(oth) on a connection; NULL when there is no English line.
void RegisterEnglishGloss(sqlite3* db);
