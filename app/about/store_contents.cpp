/*
 * Counts the idioms and finds which kinds of content occur, using one aggregate query over tirsel.
 * Each of the first six kinds is tested by whether its column is ever non-blank. Each labelled
 * kind is tested by whether oth ever contains one of its labels. The labels are bound in the same
 * order as their placeholders appear. Result column k+1 holds kind k, so kColumns and
 * LabelledKinds must follow TContentKind's order.
 */
#include "app/about/store_contents.h"

#include <string>
#include <vector>

#include "app/idiom_store.h"

namespace {

// The labels that open a kind's part of `oth`, GBK.
struct TLabelledKind {
    TContentKind Kind;
    std::vector<std::string> Labels;
};

const std::vector<TLabelledKind>& LabelledKinds()
{
    // Built once on first use and shared afterwards; function-local static initialisation is also
    // safe when this runs on the worker thread.
    static const std::vector<TLabelledKind> kinds = {
        {TContentKind::Grammar, {"\xa1\xbe\xd3\xc3\xb7\xa8\xa1\xbf", "\xa1\xbe\xd3\xef\xb7\xa8\xa1\xbf"}},  // 【用法】【语法】
        {TContentKind::Xiehouyu, {"\xa1\xbe\xd0\xaa\xba\xf3\xd3\xef\xa1\xbf"}},                           // 【歇后语】
        {TContentKind::English, {"\xa1\xbe\xd3\xa2\xce\xc4\xa1\xbf"}},                                   // 【英文】
        {TContentKind::Japanese, {"\xa1\xbe\xc8\xd5\xce\xc4\xa1\xbf"}},                                  // 【日文】
        {TContentKind::French, {"\xa1\xbe\xb7\xa8\xce\xc4\xa1\xbf"}},                                    // 【法文】
        {TContentKind::German, {"\xa1\xbe\xb5\xc2\xce\xc4\xa1\xbf"}},                                    // 【德文】
        {TContentKind::Russian, {"\xa1\xbe\xb6\xed\xce\xc4\xa1\xbf"}},                                   // 【俄文】
        {TContentKind::Story,                                                                            // 【典故】【故事】【成语故事】
         {"\xa1\xbe\xb5\xe4\xb9\xca\xa1\xbf", "\xa1\xbe\xb9\xca\xca\xc2\xa1\xbf",
          "\xa1\xbe\xb3\xc9\xd3\xef\xb9\xca\xca\xc2\xa1\xbf"}},
    };
    return kinds;
}

} // namespace

TStoreContents ReadStoreContents(const TIdiomStore& store)
{
    // For each column, max(trim(c) <> '') gives 1 when any row holds non-blank text. If every row
    // is NULL, the result is NULL and the kind reads as absent.
    constexpr const char* kColumns[] = {"pingyin", "diangu", "chuchu", "lizi", "jinyi", "fanyi"};
    std::string sql = "SELECT count(*)";
    for (const char* column : kColumns)
        sql += std::string(", max(trim(") + column + ") <> '')";
    // The labels are GBK bytes, searched as bytes: compared as text, the
    // engine would step over GBK lead bytes it takes for UTF-8 continuations.
    TBindings labels;
    for (const TLabelledKind& kind : LabelledKinds()) {
        sql += ", max(";
        for (size_t i = 0; i < kind.Labels.size(); ++i) {
            // A kind with several labels becomes one OR per label inside a single max; for
            // example, three labels bind three parameters.
            sql += std::string(i ? " OR " : "") + "instr(CAST(oth AS BLOB), CAST(? AS BLOB)) > 0";
            labels.push_back(TBindValue::String(kind.Labels[i]));
        }
        sql += ")";
    }
    sql += " FROM tirsel";

    TStoreContents contents;
    try {
        const auto table = store.Select(sql, labels);
        // With no row returned, the count stays zero and no kind is set.
        if (table->RowCount() == 0)
            return contents;
        contents.Idioms = static_cast<uint64_t>(table->FieldAsInteger(0));
        for (size_t kind = 0; kind < kContentKinds; ++kind)
            contents.Kinds.set(kind, table->FieldAsString(static_cast<uint32_t>(kind + 1)) == "1");
    } catch (const ESQLiteException&) {
        // A failed read yields the empty contents: zero idioms and no kinds.
        return {};
    }
    return contents;
}
