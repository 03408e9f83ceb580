/*
 * Builds the list statements: one fixed column list plus a WHERE suffix, with the keyword as its
 * only bound value, and maps the mode list's index and the text's kind onto a mode.
 */
#include "app/search_query.h"

#include "app/text_rules.h"

namespace {

constexpr char kSelect[] = "select id,tirsel,py2 from tirsel";

TListStatement WithKeyword(const char* where, const std::string& keyword)
{
    // The % wildcards are joined to the bound value in SQL with ||, so the keyword itself is never
    // spliced into the statement text.
    return {std::string(kSelect) + where, {TBindValue::String(keyword)}};
}

} // namespace

TListStatement StartUpStatement()
{
    return {kSelect, {}};
}

TListStatement QuickLookupStatement(SearchMode mode, const std::string& keyword)
{
    switch (mode) {
    case SearchMode::Exact: return WithKeyword(" where tirsel = ?", keyword);
    case SearchMode::Head: return WithKeyword(" where tirsel like ? || '%'", keyword);
    case SearchMode::Tail: return WithKeyword(" where tirsel like '%' || ?", keyword);
    // Pinyin and Initials bind PinyinKeyword's form rather than the typed text.
    case SearchMode::Pinyin: return WithKeyword(" where py2 like ? || '%'", PinyinKeyword(keyword));
    case SearchMode::Initials:
        return WithKeyword(" where pinyin_initials(pingyin) like ? || '%'", PinyinKeyword(keyword));
    case SearchMode::Meaning:
        // The column is chosen by testing the trimmed keyword, not the raw text.
        return IsSingleByteText(keyword) ? WithKeyword(" where english_gloss(oth) like '%' || ? || '%'", keyword)
                                         : WithKeyword(" where diangu like '%' || ? || '%'", keyword);
    case SearchMode::Fuzzy: break;
    }
    // Fuzzy, and any value outside the listed modes, searches for the keyword anywhere in the
    // idiom.
    return WithKeyword(" where tirsel like '%' || ? || '%'", keyword);
}

TListStatement FilterStatement(bool pinyin, const std::string& keyword)
{
    return QuickLookupStatement(pinyin ? SearchMode::Pinyin : SearchMode::Head, keyword);
}

SearchMode SearchModeFromIndex(int index)
{
    return index >= 0 && index <= 6 ? static_cast<SearchMode>(index) : SearchMode::Fuzzy;
}

SearchMode LookupMode(SearchMode chosen, bool single_byte)
{
    // The comparison relies on the enum order: Fuzzy, Exact, Head and Tail are 0 to 3.
    if (single_byte && chosen <= SearchMode::Tail)
        return SearchMode::Pinyin;
    if (!single_byte && chosen == SearchMode::Initials)
        return SearchMode::Fuzzy;
    return chosen;
}
