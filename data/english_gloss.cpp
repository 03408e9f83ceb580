#include "data/english_gloss.h"

#include <cstring>

#include "data/sqlite_engine.h"

namespace {

// 【英文】 in GBK.
constexpr std::string_view kLabel = "\xa1\xbe\xd3\xa2\xce\xc4\xa1\xbf";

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
    RegisterTextFunction<EnglishGloss>(db, "english_gloss");
}
