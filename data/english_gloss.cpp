#include "data/english_gloss.h"

#include <cstring>

#include "data/sqlite_engine.h"

namespace {

// 【英文】 in GBK.
constexpr std::string_view kLabel = "\xa1\xbe\xd3\xa2\xce\xc4\xa1\xbf";

void GlossFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    const auto text = SQLiteValueBytes(argv[0]);
    if (!text) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const auto gloss = EnglishGloss(*text);
    if (gloss)
        sqlite3_result_text(context, gloss->data(), static_cast<int>(gloss->size()), SQLITE_TRANSIENT);
}

} // namespace

std::optional<std::string_view> EnglishGloss(std::string_view oth)
{
    // Only at the start of the text or of a line: a line break is a byte no
    // GBK character contains, so the label found there is whole, never the
    // trail of one character run into the next. Going from line to line is
    // also far quicker than looking for the label's first byte, which begins
    // most Chinese punctuation.
    for (size_t start = 0; start < oth.size();) {
        const std::string_view line = oth.substr(start);
        if (line.starts_with(kLabel)) {
            const std::string_view gloss = line.substr(kLabel.size());
            return gloss.substr(0, gloss.find_first_of("\r\n"));
        }
        // Every line break the store builder writes is CR LF, and a lone CR
        // ends a line on no Windows edit control either: LF alone is looked for.
        const void* next = std::memchr(line.data(), '\n', line.size());
        if (!next)
            break;
        start = static_cast<size_t>(static_cast<const char*>(next) - oth.data()) + 1;
    }
    return std::nullopt;
}

void RegisterEnglishGloss(sqlite3* db)
{
    sqlite3_create_function(db, "english_gloss", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, GlossFunction,
                            nullptr, nullptr);
}
