// The result list, the explanation, row clicks and database failures.
#include "tests/app/app_fixture.h"

#include <filesystem>
#include <thread>

#include "app/store_places.h"
#include "app/texts.h"

namespace {

IdiomEntries DetailEntries()
{
    // The extra text carries its own CRLF and has no trailing break, so the first memo check shows
    // it is appended exactly as stored, with nothing added after it.
    IdiomEntry full = Entry("一马当先", "yī mǎ dāng xiān", "典故：见于某书。\r\n又见某处。");
    full.explanation = "作战时策马冲在最前面。";
    full.source = "元·无名氏《某剧》";
    full.example = "他一马当先，冲了上去。";
    full.synonyms = "身先士卒";
    full.antonyms = "畏缩不前";
    // The two other entries keep Entry's defaults, which the memo check for row 1 expects to read
    // as 释马到成功, 出马到成功 and so on.
    return {full, Entry("马到成功", "mǎ dào chéng gōng"), Entry("先发制人", "xiān fā zhì rén")};
}

} // namespace

// StartUp explains row 0, so caption and memo show the first idiom; the memo is seven label lines
// in fixed order, each ending in CRLF, followed by the extra text.
TEST_CASE("the explanation: seven labelled lines, then the extra text as stored")
{
    AppFixture app(DetailEntries());
    app.logic->StartUp();
    CHECK(U(app.view.caption) == "成语: 一马当先");
    CHECK(U(app.view.memo) ==
          "【成语】：一马当先\r\n"
          "【拼音】：yī mǎ dāng xiān\r\n"
          "【解释】：作战时策马冲在最前面。\r\n"
          "【出处】：元·无名氏《某剧》\r\n"
          "【示例】：他一马当先，冲了上去。\r\n"
          "【近义词】：身先士卒\r\n"
          "【反义词】：畏缩不前\r\n"
          "典故：见于某书。\r\n又见某处。");

    // With no extra text the memo stops right after the antonyms line's CRLF, so no separator is
    // written between the labelled lines and the extra text.
    SUBCASE("an empty extra text ends with the line break after the antonyms")
    {
        app.logic->RowClicked(1);
        CHECK(U(app.view.memo) ==
              "【成语】：马到成功\r\n【拼音】：mǎ dào chéng gōng\r\n【解释】：释马到成功\r\n"
              "【出处】：出马到成功\r\n【示例】：例马到成功\r\n【近义词】：近马到成功\r\n"
              "【反义词】：反马到成功\r\n");
    }
    SUBCASE("NULL columns read as empty text")
    {
        // Alter runs raw SQL on the store; the rows are picked by the full pinyin key in py2,
        // which the list shows only cut short.
        app.Alter("update tirsel set jinyi = null, oth = null where py2 = 'madaochenggong'");
        app.logic->RowClicked(1);
        const std::string memo = U(app.view.memo);
        CHECK(memo.find("【近义词】：\r\n【反义词】：反马到成功\r\n") != std::string::npos);
        // The memo ending in exactly one final CRLF shows that a NULL extra text adds nothing
        // after the antonyms line.
        CHECK(memo.size() == memo.rfind("\r\n") + 2);
    }
    // Only the explanation column gets placeholder text when empty; the empty source and the NULL
    // example still print their labels with nothing after them.
    SUBCASE("an idiom listed without an explanation says so; the other empty fields stay empty")
    {
        app.Alter("update tirsel set diangu = '', chuchu = '', lizi = null where py2 = 'madaochenggong'");
        // An explanation made only of a space and a line break also gets the placeholder, so the
        // test is on trimmed content, not on emptiness.
        app.Alter("update tirsel set diangu = ' \r\n' where py2 = 'xianfazhiren'");
        app.logic->RowClicked(1);
        CHECK(U(app.view.memo) ==
              "【成语】：马到成功\r\n【拼音】：mǎ dào chéng gōng\r\n【解释】：（本条暂无解释。）\r\n"
              "【出处】：\r\n【示例】：\r\n【近义词】：近马到成功\r\n【反义词】：反马到成功\r\n");
        app.logic->RowClicked(2);
        CHECK(U(app.view.memo).find("【解释】：（本条暂无解释。）\r\n【出处】：出先发制人") != std::string::npos);
    }
}

// The label stays hidden until the first click; each click on a row that has a record flips the
// colour, navy first, then red, then navy, whichever row is clicked.
TEST_CASE("row clicks show the row's idiom and alternate the label's colour")
{
    AppFixture app(DetailEntries());
    app.logic->StartUp();
    REQUIRE(app.view.rows.size() == 3);
    CHECK_FALSE(app.view.label_visible);

    app.logic->RowClicked(2);
    CHECK(U(app.view.caption) == "成语: 先发制人");
    CHECK(U(app.view.memo).rfind("【成语】：先发制人\r\n", 0) == 0);
    CHECK(U(app.view.label) == "当前成语:先发制人");
    CHECK(app.view.label_visible);
    CHECK(app.view.label_colour == kClNavy);
    // Current follows the clicked row index.
    CHECK(app.logic->List().Current() == 2);

    app.logic->RowClicked(2);
    CHECK(app.view.label_colour == kClRed);
    app.logic->RowClicked(0);
    CHECK(app.view.label_colour == kClNavy);
    CHECK(U(app.view.label) == "当前成语:一马当先");

    // A lookup replaces the list and explains its new first row, which here happens to be the
    // clicked idiom, but it never touches the label text or colour.
    SUBCASE("a new list leaves the label alone")
    {
        app.logic->QuickLookup("xian", 0);
        CHECK(U(app.view.caption) == "成语: 先发制人");
        CHECK(U(app.view.label) == "当前成语:一马当先");
        CHECK(app.view.label_colour == kClNavy);
    }
    // Indexes at or past the row count, including the largest unsigned value, are dropped before
    // any statement runs, so the colour does not flip either.
    SUBCASE("a click outside the rows does nothing")
    {
        app.statements.clear();
        app.logic->RowClicked(3);
        app.logic->RowClicked(UINT32_MAX);
        CHECK(app.statements.empty());
        CHECK(app.view.label_colour == kClNavy);
    }
    // The detail statement finds no record for the row's id, and memo, label and colour all stay,
    // so the colour flips only once a record has been found.
    SUBCASE("a row whose record is gone changes nothing, not even the colour")
    {
        app.Alter("delete from tirsel where py2 = 'xianfazhiren'");
        const std::string memo = app.view.memo;
        app.logic->RowClicked(2);
        CHECK(app.view.memo == memo);
        CHECK(app.view.label_colour == kClNavy);
        CHECK(U(app.view.label) == "当前成语:一马当先");
    }
}

// showxx lists every row the statement yields but explains the first row whose id is non-empty;
// here row 0 has an empty id, so the caption names row 1.
TEST_CASE("the first id is the first non-empty id of the result")
{
    AppFixture app(DetailEntries());
    app.logic->showxx({"select case when py2 = 'yimadangxian' then '' else id end as id, tirsel, py2 "
                       "from tirsel order by py2 desc",
                       {}},
                      1);
    // rows: 一马当先 (no id), 先发制人, 马到成功
    REQUIRE(app.view.rows.size() == 3);
    CHECK(app.view.rows[0][0].empty());
    CHECK(app.view.rows[0][1] == "一马当先");
    CHECK(U(app.view.caption) == "成语: 先发制人");

    // When every id is empty nothing is explained and the memo keeps what the previous call
    // showed.
    SUBCASE("no id at all: the list is shown and nothing is explained")
    {
        const std::string memo = app.view.memo;
        app.logic->showxx({"select '' as id, tirsel, py2 from tirsel", {}}, 1);
        CHECK(app.view.rows.size() == 3);
        CHECK(app.view.memo == memo);
    }
}

TEST_CASE("rows without an id are listed but never looked up, at start-up, in a lookup or on a click")
{
    AppFixture app(DetailEntries());
    // The program's own statements, over a table whose rows have lost their ids.
    app.Alter("alter table tirsel rename to stored");
    // The view keeps the program's own statements valid while every id reads as NULL.
    app.Alter("create view tirsel as select null as id, tirsel, py2 from stored");
    // Checks that only the list statement ran and that neither caption nor memo was filled.
    auto shows_rows_only = [&](size_t rows) {
        CHECK(app.view.rows.size() == rows);
        CHECK(app.statements.size() == 1);  // the list statement alone
        CHECK(app.view.caption.empty());
        CHECK(app.view.memo.empty());
    };

    SUBCASE("start-up, read in place")
    {
        app.logic->StartUp();
        shows_rows_only(3);
    }
    SUBCASE("start-up, read ahead")
    {
        // BeginStartUp reads the list ahead and StartUp then shows it, with the same result as
        // reading in place.
        app.logic->BeginStartUp();
        app.logic->StartUp();
        shows_rows_only(3);
    }
    SUBCASE("a lookup, then a click on a row")
    {
        app.logic->QuickLookup("ma", 0);  // 马到成功
        shows_rows_only(1);
        // A click on a row with a NULL id runs no detail statement and shows no label.
        app.logic->RowClicked(0);
        CHECK(app.statements.size() == 1);
        CHECK_FALSE(app.view.label_visible);
    }
}

TEST_CASE("database failures: the list and the explanation keep what they can")
{
    AppFixture app(DetailEntries());
    app.logic->StartUp();
    app.logic->RowClicked(1);
    // A snapshot taken after a click on row 1, which each failure below is compared against.
    const auto rows = app.view.rows;
    const std::string caption = app.view.caption;
    const std::string memo = app.view.memo;
    const int changes = app.view.list_changes;

    SUBCASE("the list statement fails: list and explanation stay as they were")
    {
        // With the store file gone every list statement throws, and the failed attempts do not
        // create the file again.
        std::filesystem::remove(app.file());
        CHECK_THROWS_AS(app.logic->QuickLookup("ma", 0), ESQLiteException);
        CHECK_THROWS_AS(app.logic->FilterChanged(G("马")), ESQLiteException);
        // Only StartUp's failure is checked for its text, the not-found message naming the file.
        CHECK_THROWS_WITH_AS(app.logic->StartUp(), StoreNotFoundMessage({app.file()}).c_str(), ESQLiteException);
        CHECK_FALSE(std::filesystem::exists(app.file()));
        CHECK(app.view.rows == rows);
        CHECK(app.view.list_changes == changes);
        CHECK(app.logic->List().RowCount() == 3);
        CHECK(app.view.caption == caption);
        CHECK(app.view.memo == memo);
        // Failures reach the caller as exceptions, never as warnings in the view.
        CHECK(app.view.warnings.empty());
    }
    SUBCASE("a row click fails: the explanation and the label stay")
    {
        const std::string label = app.view.label;
        std::filesystem::remove(app.file());
        CHECK_THROWS_AS(app.logic->RowClicked(0), ESQLiteException);
        CHECK(app.view.memo == memo);
        CHECK(app.view.label == label);
        CHECK(app.view.label_colour == kClNavy);
    }
    SUBCASE("only the detail statement fails: the new rows show, the explanation stays")
    {
        // a record without its extra column: the list's three columns are all there
        app.Alter("alter table tirsel drop column oth");
        CHECK_THROWS_WITH_AS(app.logic->QuickLookup("xian", 0), "Field not found in dataset: oth", ESQLiteException);
        // The row's id is read back from the view because its value is not fixed here; the pinyin
        // key is cut to seven bytes.
        CHECK(app.view.rows == std::vector<std::vector<std::string>>{{app.view.rows.at(0).at(0), "先发制人", "xianfaz"}});
        // The rows were replaced once before the detail failure threw, yet caption and memo keep
        // the earlier idiom.
        CHECK(app.view.list_changes == changes + 1);
        CHECK(app.view.caption == caption);
        CHECK(app.view.memo == memo);
    }
}

TEST_CASE("the start-up list read ahead while the window is built shows what reading it in place shows")
{
    // Two fixtures over the same entries, one reading in place and one reading ahead, must end
    // with the same view and the same statements.
    AppFixture direct(DetailEntries());
    direct.logic->StartUp();
    AppFixture ahead(DetailEntries());
    ahead.logic->BeginStartUp();
    ahead.logic->BeginStartUp();  // a second call starts nothing more
    ahead.logic->StartUp();
    CHECK(ahead.view.rows == direct.view.rows);
    CHECK(ahead.view.fields == direct.view.fields);
    // One list change shows the read-ahead result is applied once, not once per BeginStartUp call.
    CHECK(ahead.view.list_changes == 1);
    CHECK(ahead.view.caption == direct.view.caption);
    CHECK(ahead.view.memo == direct.view.memo);
    CHECK(ahead.statements == direct.statements);
    CHECK(ahead.logic->List().Current() == 0);

    SUBCASE("the list it made is the one later clicks and lookups use")
    {
        ahead.logic->RowClicked(2);
        CHECK(U(ahead.view.caption) == "成语: 先发制人");
        ahead.logic->QuickLookup("ma", 0);
        CHECK(ahead.view.list_changes == 2);
        CHECK(ahead.logic->List().RowCount() == ahead.view.rows.size());
    }
    // The read-ahead result is used up by the first StartUp; a second one runs the same statements
    // in place and sets the list again.
    SUBCASE("a later start-up reads in place again")
    {
        ahead.statements.clear();
        ahead.logic->StartUp();
        CHECK(ahead.statements == direct.statements);
        CHECK(ahead.view.list_changes == 2);
    }
}

TEST_CASE("reading ahead runs the start-up statements away from the window's thread")
{
    AppFixture app(DetailEntries());
    std::vector<std::thread::id> threads;
    // SetOnQuery records the thread each statement runs on.
    app.logic->Store().SetOnQuery([&](TSQLiteDatabase&, const std::string&) { threads.push_back(std::this_thread::get_id()); });
    app.logic->BeginStartUp();
    app.logic->StartUp();
    REQUIRE(threads.size() == 2);  // the list, then the first idiom's record
    CHECK(threads[0] != std::this_thread::get_id());
    // Both statements ran on one thread, and it is not the test's thread.
    CHECK(threads[1] == threads[0]);
}

// An error met while reading ahead is kept and thrown from StartUp, the call that asks for the
// list.
TEST_CASE("a start-up read ahead that fails reports it when the window asks for the list")
{
    AppFixture app(DetailEntries());

    SUBCASE("no store: the error naming the missing file, nothing shown")
    {
        std::filesystem::remove(app.file());
        app.logic->BeginStartUp();
        CHECK_THROWS_WITH_AS(app.logic->StartUp(), StoreNotFoundMessage({app.file()}).c_str(), ESQLiteException);
        CHECK(app.view.list_changes == 0);
        CHECK(app.view.memo.empty());
        CHECK(app.logic->List().RowCount() == 0);
    }
    SUBCASE("only the detail statement fails: the rows show, then the error")
    {
        app.Alter("alter table tirsel drop column oth");
        app.logic->BeginStartUp();
        CHECK_THROWS_WITH_AS(app.logic->StartUp(), "Field not found in dataset: oth", ESQLiteException);
        // The list was applied before the detail statement failed, so the rows show while the memo
        // stays empty.
        CHECK(app.view.list_changes == 1);
        CHECK(app.view.rows.size() == 3);
        CHECK(app.view.memo.empty());
    }
    SUBCASE("an empty store: the placeholder row, as in place")
    {
        // An empty table yields the same placeholder row that the filter box shows for no match.
        app.Alter("delete from tirsel");
        app.logic->BeginStartUp();
        app.logic->StartUp();
        REQUIRE(app.view.rows.size() == 1);
        CHECK(app.view.rows[0][1] == "无此开头成语");
    }
}

TEST_CASE("the program's texts are the GBK forms of its Chinese texts")
{
    using namespace texts;
    // Each pair holds a constant from texts and the UTF-8 text it must equal once G converts that
    // text to GBK.
    const std::pair<const char*, const char*> pairs[] = {
        {kNoResults, "没有搜索结果,请检查输入内容是否有误?"},
        {kEnterKeyword, "请输入要搜索的内容！"},
        {kNoSuchHead, "无此开头成语"},
        {kFieldIdiom, "成语"},
        {kFieldPinyin, "拼音"},
        {kExplanationCaption, "成语: "},
        {kCurrentIdiom, "当前成语:"},
        {kLabelIdiom, "【成语】："},
        {kLabelPinyin, "【拼音】："},
        {kLabelExplanation, "【解释】："},
        {kNoExplanation, "（本条暂无解释。）"},
        {kLabelSource, "【出处】："},
        {kLabelExample, "【示例】："},
        {kLabelSynonyms, "【近义词】："},
        {kLabelAntonyms, "【反义词】："},
        {kEnterSeed, "请输入要接龙的成语！"},
        {kSeedPlaceholder, "请输入成语"},
        {kChainCaption, "成语接龙: "},
    };
    for (const auto& [gbk, utf8] : pairs) {
        // CAPTURE names the text whose constant differs when a check fails.
        CAPTURE(std::string(utf8));
        CHECK(std::string(gbk) == G(utf8));
    }
}
