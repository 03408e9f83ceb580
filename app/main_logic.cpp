/*
 * Turns the window's events into list statements and shows the results through the view. FetchList
 * reads the rows batch by batch into a list model, then fetches the record of the first row that
 * has an id. ShowList publishes that list and explains the record; when no rows come back, it
 * hands over to showno. BeginStartUp runs the start-up fetch on a worker thread through a future,
 * and StartUp consumes it, so BeginStartUp must come first for the work to overlap the window's
 * creation.
 */
#include "app/main_logic.h"

#include "app/detail_text.h"
#include "app/text_rules.h"
#include "app/texts.h"

namespace {

// The one record query, bound to an id; the first listed idiom and every clicked row both go
// through it.
constexpr char kDetailSql[] = "SELECT * FROM tirsel where id=?";

// ListRow: ID (hidden), 成语, 拼音.
std::vector<TListField> ListRowFields()
{
    // The order must match the values AppendRows fills (id, idiom, pinyin), because FinishList
    // hides field 0 by position.
    return {{texts::kFieldId, 8}, {texts::kFieldIdiom, 18}, {texts::kFieldPinyin, 7}};
}

// Only two columns, since the placeholder row showno appends has just an id and a text.
std::vector<TListField> PlaceholderFields()
{
    return {{texts::kFieldId, 8}, {texts::kFieldIdiom, 28}};
}

} // namespace

TMainLogic::TMainLogic(TMainView& view, TIdiomStore store)
    : view_(view), store_(std::move(store)), chain_(view, store_)
{
}

void TMainLogic::BeginStartUp()
{
    // A second call while a fetch is pending is ignored; once StartUp has called get() the future
    // is no longer valid, so a later call would fetch again.
    if (!start_up_.valid())
        start_up_ = std::async(std::launch::async, [this] { return FetchList(StartUpStatement()); });
}

void TMainLogic::StartUp()
{
    // get() waits for the worker and rethrows whatever the fetch raised there; without
    // BeginStartUp the same fetch runs here on the calling thread.
    ShowList(start_up_.valid() ? start_up_.get() : FetchList(StartUpStatement()), 1);
}

TMainLogic::TFetchedList TMainLogic::FetchList(const TListStatement& statement) const
{
    // The rows go straight into a list of their own, a batch at a time: the
    // whole result is never held twice, and a fresh process pays for every
    // page of memory it touches.
    constexpr uint32_t kBatchRows = 1024;
    TFetchedList fetched;
    TListColumns columns{};
    std::string first_id;
    bool started = false;
    // The columns are found and the list is reset only on the first batch, so a statement that
    // yields no batch leaves fetched as constructed.
    store_.SelectEach(statement.Sql, statement.Bindings, kBatchRows, [&](TSQLiteTable& batch) {
        if (!started) {
            columns = ListColumns(batch);
            fetched.List.Reset(ListRowFields());
            started = true;
        }
        AppendRows(fetched.List, batch, columns, first_id);
    });
    if (!started)
        return fetched;
    FinishList(fetched.List);
    // first_id stays empty only when every row had an empty id; with ids "", "" and "17",
    // AppendRows leaves it at "17".
    if (first_id.empty())
        return fetched;
    // The record's failure is kept, not thrown, so that the list still reaches the view before
    // ShowList rethrows it.
    try {
        fetched.Detail = store_.Select(kDetailSql, {TBindValue::String(first_id)});
    } catch (...) {
        fetched.DetailError = std::current_exception();
    }
    return fetched;
}

void TMainLogic::ShowList(TFetchedList fetched, int empty_code)
{
    // With no rows the current list_ is left alone unless showno replaces it.
    if (fetched.List.RowCount() == 0) {
        showno(empty_code);
        return;
    }
    list_ = std::move(fetched.List);
    view_.ListChanged(list_);
    // Raised only after ListChanged, so the new list stays visible while the default handler
    // reports the error.
    if (fetched.DetailError)
        std::rethrow_exception(fetched.DetailError);
    if (fetched.Detail)
        ShowExplanation(*fetched.Detail, nullptr);
}

void TMainLogic::QuickLookup(const std::string& soedit_text, int combo_index)
{
    const std::string keyword = Trim(soedit_text);
    if (keyword.empty()) {
        view_.ShowWarning(texts::kEnterKeyword);
        return;
    }
    // The single-byte test runs on the untrimmed text; a Head lookup (index 2) of "yi" runs as
    // Pinyin, and an Initials lookup of Chinese text runs as Fuzzy.
    const SearchMode mode = LookupMode(SearchModeFromIndex(combo_index), IsSingleByteText(soedit_text));
    showxx(QuickLookupStatement(mode, keyword), 2);
}

void TMainLogic::FilterChanged(const std::string& edit1_text)
{
    const std::string keyword = Trim(edit1_text);
    // An empty filter keeps whatever list is shown.
    if (keyword.empty())
        return;
    showxx(FilterStatement(IsSingleByteText(edit1_text), keyword), 1);
}

void TMainLogic::showxx(const TListStatement& statement, int empty_code)
{
    ShowList(FetchList(statement), empty_code);
}

TMainLogic::TListColumns TMainLogic::ListColumns(const TSQLiteTable& table)
{
    return {table.FieldIndex("id"), table.FieldIndex("tirsel"), table.FieldIndex("py2")};
}

void TMainLogic::AppendRows(TListModel& list, TSQLiteTable& table, const TListColumns& columns, std::string& first_id)
{
    // One row buffer is reused for every appended row.
    std::vector<std::string> values(3);
    for (; !table.Eof(); table.Next()) {
        values[0] = table.FieldAsString(columns.Id);
        values[1] = table.FieldAsString(columns.Idiom);
        values[2] = table.FieldAsString(columns.Pinyin);
        // A row without an id is listed but cannot be explained.
        if (first_id.empty())
            first_id = values[0];
        list.Append(values);
    }
}

void TMainLogic::FinishList(TListModel& list)
{
    list.ReleaseSpare();
    list.First();
    list.SetFieldVisible(0, false);
}

void TMainLogic::showno(int empty_code)
{
    // Codes other than 1 only warn, so the previous list stays.
    if (empty_code != 1) {
        view_.ShowWarning(texts::kNoResults);
        return;
    }
    list_.Reset(PlaceholderFields());
    list_.Append({"0", texts::kNoSuchHead});
    list_.ReleaseSpare();
    list_.First();
    list_.SetFieldVisible(0, false);
    view_.ListChanged(list_);
}

bool TMainLogic::ShowExplanation(const std::string& id, std::string* idiom)
{
    // A row without an id names no record: there is nothing to look up.
    if (id.empty())
        return false;
    const auto table = store_.Select(kDetailSql, {TBindValue::String(id)});
    return ShowExplanation(*table, idiom);
}

bool TMainLogic::ShowExplanation(TSQLiteTable& detail, std::string* idiom)
{
    // An id that matches nothing returns false without touching the caption or memo.
    if (detail.RowCount() == 0)
        return false;
    const IdiomRecord record = ReadIdiomRecord(detail);
    const std::string text = DetailText(record);
    view_.SetExplanationCaption(texts::kExplanationCaption + record.tirsel);
    view_.SetMemoText(text);
    if (idiom)
        *idiom = record.tirsel;
    return true;
}

void TMainLogic::RowClicked(uint32_t row)
{
    // An index past the list, as after a list shrank, is ignored.
    if (row >= list_.RowCount())
        return;
    list_.SetCurrent(row);
    std::string idiom;
    if (!ShowExplanation(list_.Value(row, 0), &idiom))
        return;  // the placeholder row's id 0 names no idiom
    // Alternates on every successful click, so two clicks on the same row
    // still show that something happened.
    const TColourRef colour = view_.CurrentIdiomColour() == kClNavy ? kClRed : kClNavy;
    view_.ShowCurrentIdiom(texts::kCurrentIdiom + idiom, colour);
}

void TMainLogic::StartChain(const std::string& jl_text, const std::string& combo_box2_text)
{
    chain_.Start(jl_text, combo_box2_text);
}
