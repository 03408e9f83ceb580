#include "data/english_gloss.h"

#include "data/sqlite_engine.h"

namespace {

// 【英文】 in GBK.
constexpr std::string_view kLabel = "\xa1\xbe\xd3\xa2\xce\xc4\xa1\xbf";

void GlossFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!text) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const auto gloss = EnglishGloss(std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(argv[0]))));
    if (gloss)
        sqlite3_result_text(context, gloss->data(), static_cast<int>(gloss->size()), SQLITE_TRANSIENT);
}

} // namespace

std::optional<std::string_view> EnglishGloss(std::string_view oth)
{
    // Only at the start of the text or of a line: a line break is a byte no
    // GBK character contains, so the label found there is whole, never the
    // trail of one character run into the next.
    for (size_t at = oth.find(kLabel); at != std::string_view::npos; at = oth.find(kLabel, at + 1)) {
        if (at != 0 && oth[at - 1] != '\n' && oth[at - 1] != '\r')
            continue;
        const std::string_view rest = oth.substr(at + kLabel.size());
        return rest.substr(0, rest.find_first_of("\r\n"));
    }
    return std::nullopt;
}

void RegisterEnglishGloss(sqlite3* db)
{
    sqlite3_create_function(db, "english_gloss", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, GlossFunction,
                            nullptr, nullptr);
}
