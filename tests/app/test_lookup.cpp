// The quick lookup, the filter box and the start-up list against a real store.
#include "tests/app/app_fixture.h"

#include <algorithm>

#include "app/texts.h"

namespace {

// Every lookup and filter statement is this list statement with a where clause appended, as the
// checks compare.
const char* const kList = "select id,tirsel,py2 from tirsel";
// The record statement, run with the id of the row being explained bound to its parameter.
const char* const kDetail = "SELECT * FROM tirsel where id=?";

// Several idioms hold 一马 at the start, inside or at the end; five end in 之人 and begin with rare
// characters; the ten-character idiom tests the nine-character cut.
IdiomEntries LookupEntries()
{
    return {
        Entry("一马当先", "yī mǎ dāng xiān", "典故"),
        Entry("马到成功", "mǎ dào chéng gōng"),
        Entry("一马平川", "yī mǎ píng chuān"),
        Entry("千军一马", "qiān jūn yī mǎ"),
        Entry("先发制人", "xiān fā zhì rén"),
        Entry("暗藏杀机", "àn cáng shā jī"),
        Entry("爱不释手", "ài bù shì shǒu"),
        Entry("乼乼之人", "jiǔ jiǔ zhī rén"),
        Entry("乀乀之人", "piě piě zhī rén"),
        Entry("乢乢之人", "gài gài zhī rén"),
        Entry("乤乤之人", "hā hā zhī rén"),
        Entry("乗乗之人", "chéng chéng zhī rén"),
        Entry("一二三四五六七八九十", "yī èr sān sì wǔ liù qī bā jiǔ shí"),
    };
}

// The idioms the grid shows, in list order.
std::vector<std::string> Idioms(const TTestView& view)
{
    // Column 1 of each grid row is the idiom.
    std::vector<std::string> idioms;
    for (const auto& row : view.rows)
        idioms.push_back(row.at(1));
    return idioms;
}

// Sorts a copy so adjacent_find can detect duplicate ids.
std::vector<std::string> Sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

TEST_CASE("start-up lists every idiom and explains the first")
{
    AppFixture app(LookupEntries());
    app.logic->StartUp();

    // Start-up runs exactly two statements, the list and then the record of row 0.
    CHECK(app.statements == std::vector<std::string>{kList, kDetail});
    REQUIRE(app.view.rows.size() == LookupEntries().size());
    // The grid's first column is the id, under a header marking it hidden.
    CHECK(app.view.fields == std::vector<std::string>{"ID (hidden)", "成语", "拼音"});
    CHECK(app.view.rows[0][1] == "一马当先");
    CHECK(app.view.rows[0][2] == "yimadan");  // the pinyin key cut to its seven bytes
    CHECK(app.view.rows[3][1] == "千军一马");
    CHECK(app.logic->List().Current() == 0);
    CHECK(U(app.view.caption) == "成语: 一马当先");
    CHECK(U(app.view.memo).rfind("【成语】：一马当先\r\n", 0) == 0);
    // No label is shown before a click.
    CHECK_FALSE(app.view.label_visible);
    CHECK(app.view.warnings.empty());

    SUBCASE("an idiom longer than nine characters shows its first nine")
    {
        // The ten-character idiom is cut to nine characters, and its pinyin key to seven bytes.
        CHECK(app.view.rows.back()[1] == "一二三四五六七八九");
        CHECK(app.view.rows.back()[2] == "yiersan");
    }
    SUBCASE("ids are listed, hidden, and unique")
    {
        std::vector<std::string> ids;
        for (const auto& row : app.view.rows)
            ids.push_back(row[0]);
        CHECK(std::all_of(ids.begin(), ids.end(), [](const std::string& id) { return !id.empty(); }));
        ids = Sorted(ids);
        // Once sorted, adjacent_find finding no equal neighbours proves every id is unique.
        CHECK(std::adjacent_find(ids.begin(), ids.end()) == ids.end());
    }
}

TEST_CASE("quick lookup: each mode's statement and result")
{
    AppFixture app(LookupEntries());
    app.logic->StartUp();
    app.statements.clear();

    struct Case {
        int mode;
        const char* keyword;
        const char* where;
        std::vector<std::string> idioms;
    };
    // From the cases, mode 0 searches for the keyword anywhere, 1 for an equal idiom, 2 for a
    // prefix, 3 for a suffix and 4 for a pinyin-key prefix; the keyword is always bound as a
    // parameter, with % added in SQL.
    const Case cases[] = {
        {0, "一马", " where tirsel like '%' || ? || '%'", {"一马当先", "一马平川", "千军一马"}},
        {1, "一马当先", " where tirsel = ?", {"一马当先"}},
        {1, "一马", " where tirsel = ?", {}},
        {2, "一马", " where tirsel like ? || '%'", {"一马当先", "一马平川"}},
        {3, "一马", " where tirsel like '%' || ?", {"千军一马"}},
        {3, "之人", " where tirsel like '%' || ?", {"乼乼之人", "乀乀之人", "乢乢之人", "乤乤之人", "乗乗之人"}},
        {4, "yima", " where py2 like ? || '%'", {"一马当先", "一马平川"}},
        {4, "马到", " where py2 like ? || '%'", {}},  // a Chinese keyword stays in pinyin mode
    };
    for (const Case& c : cases) {
        CAPTURE(c.mode);
        CAPTURE(std::string(c.keyword));
        app.statements.clear();
        app.view.warnings.clear();
        app.logic->QuickLookup(G(c.keyword), c.mode);
        REQUIRE(!app.statements.empty());
        CHECK(app.statements[0] == std::string(kList) + c.where);
        // No match gives one warning and no detail statement; a match runs the detail statement
        // for the first row, whose idiom then heads the caption.
        if (c.idioms.empty()) {
            CHECK(app.view.warnings == std::vector<std::string>{"没有搜索结果,请检查输入内容是否有误?"});
            CHECK(app.statements.size() == 1);
        } else {
            CHECK(app.view.warnings.empty());
            CHECK(Idioms(app.view) == c.idioms);
            CHECK(app.statements.size() == 2);
            CHECK(U(app.view.caption) == "成语: " + c.idioms[0]);
        }
    }
}

TEST_CASE("quick lookup: what decides the mode and the keyword")
{
    AppFixture app(LookupEntries());

    SUBCASE("yima with the fuzzy mode selected searches the pinyin key")
    {
        // A keyword made only of single-byte characters searches the pinyin key whatever mode is
        // selected.
        app.logic->QuickLookup("yima", 0);
        CHECK(app.statements.at(0) == std::string(kList) + " where py2 like ? || '%'");
        CHECK(Idioms(app.view) == std::vector<std::string>{"一马当先", "一马平川"});
    }
    SUBCASE("letters match the pinyin key in either case")
    {
        // The mixed-case keyword still matches because SQLite's LIKE ignores case for ASCII
        // letters, even under the exact mode 1.
        app.logic->QuickLookup("YiMa", 1);
        CHECK(Idioms(app.view) == std::vector<std::string>{"一马当先", "一马平川"});
    }
    SUBCASE("一马 in tail mode")
    {
        app.logic->QuickLookup(G("一马"), 3);
        CHECK(app.statements.at(0) == std::string(kList) + " where tirsel like '%' || ?");
        CHECK(Idioms(app.view) == std::vector<std::string>{"千军一马"});
    }
    SUBCASE("a_c: the user's _ is a wildcard for one character")
    {
        // Wildcards in the keyword are not escaped: a_c matches a pinyin key with a, any one
        // character, then c, and % matches any run.
        app.logic->QuickLookup("a_c", 0);
        CHECK(Idioms(app.view) == std::vector<std::string>{"暗藏杀机"});
        app.logic->QuickLookup("a%shou", 0);
        CHECK(Idioms(app.view) == std::vector<std::string>{"爱不释手"});
    }
    SUBCASE("the keyword is trimmed, the single-byte test looks at the whole text")
    {
        // Spaces, tabs and line breaks around the keyword are trimmed before the search.
        app.logic->QuickLookup(" \t" + G("一马") + "\r\n", 2);
        CHECK(Idioms(app.view) == std::vector<std::string>{"一马当先", "一马平川"});
        // Control bytes at the ends are trimmed as well, and the text still counts as single-byte,
        // so it searches the pinyin key; the detail statement shows a match was found.
        app.logic->QuickLookup("\x01yima\x1f", 2);
        CHECK(app.statements.back() == kDetail);
        CHECK(Idioms(app.view) == std::vector<std::string>{"一马当先", "一马平川"});
    }
    SUBCASE("an empty or blank keyword is refused before any statement")
    {
        // Each of the four texts trims to nothing, including the one made only of control bytes,
        // and adds one warning.
        for (const std::string text : {"", "   ", "\t\r\n", "\x01\x02"}) {
            app.logic->QuickLookup(text, 0);
        }
        CHECK(app.view.warnings == std::vector<std::string>(4, "请输入要搜索的内容！"));
        CHECK(app.statements.empty());
        CHECK(app.view.list_changes == 0);
    }
    SUBCASE("the box's placeholder is searched like any text")
    {
        // The placeholder wording gets no special case; it is searched and finds nothing.
        app.logic->QuickLookup(G("请输入搜索内容"), 0);
        CHECK(app.statements.size() == 1);
        CHECK(app.view.warnings == std::vector<std::string>{"没有搜索结果,请检查输入内容是否有误?"});
    }
    SUBCASE("a mode index outside the list is the first mode")
    {
        // Mode 9 falls back to the anywhere search, and 马 occurs in four idioms.
        app.logic->QuickLookup(G("马"), 9);
        CHECK(app.statements.at(0) == std::string(kList) + " where tirsel like '%' || ? || '%'");
        CHECK(app.view.rows.size() == 4);
    }
}

TEST_CASE("extended GBK characters find themselves and not their neighbours")
{
    AppFixture app(LookupEntries());
    // 乼 81 74 / 乀 81 54 differ only in the case of the trail byte's letter;
    // 乢 81 5F has '_' and 乗 81 5C has '\' as its trail byte.
    const std::pair<const char*, const char*> cases[] = {
        {"乼", "乼乼之人"}, {"乀", "乀乀之人"}, {"乢", "乢乢之人"}, {"乤", "乤乤之人"}, {"乗", "乗乗之人"}};
    for (const auto& [keyword, idiom] : cases) {
        for (int mode : {0, 2}) {
            CAPTURE(std::string(keyword));
            CAPTURE(mode);
            // Each rare character, searched alone anywhere or as a prefix, finds only its own
            // idiom and none of its neighbours.
            app.logic->QuickLookup(G(keyword), mode);
            CHECK(Idioms(app.view) == std::vector<std::string>{idiom});
        }
    }
    // The filter box matches these characters the same way.
    app.logic->FilterChanged(G("乼"));
    CHECK(Idioms(app.view) == std::vector<std::string>{"乼乼之人"});
}

TEST_CASE("any typed text is searched for as text and never breaks the statement")
{
    AppFixture app(LookupEntries());
    app.logic->StartUp();
    const auto start_rows = app.view.rows;
    const std::string start_memo = app.view.memo;

    // The texts hold quotes, LIKE and escape characters, statement fragments, a 100000-byte run,
    // 30000 copies of 马, control bytes and an embedded NUL.
    const std::string texts[] = {
        "'",
        "it's",
        "' or ''='",
        "' or 1=1 or py2 like '",
        G("一马' or '1'='1"),
        G("一马\"当先"),
        "\\",
        G("一马\\"),
        "a\\%",
        ";drop table tirsel;--",
        G("一马') union select 1,2,3 --"),
        std::string(100000, 'y'),
        [] {
            std::string s;
            for (int i = 0; i < 30000; ++i)
                s += G("马");
            return s;
        }(),
        G("一\x01马"),
        std::string("\x7f\x1b[0m"),
        std::string("yi\0ma", 5),
    };
    for (const std::string& text : texts) {
        // Every mode up to 6 must neither throw nor match, leaving only the no-results warning.
        for (int mode = 0; mode <= 6; ++mode) {
            CAPTURE(text.substr(0, 40));
            CAPTURE(mode);
            app.view.warnings.clear();
            CHECK_NOTHROW(app.logic->QuickLookup(text, mode));
            CHECK(app.view.warnings == std::vector<std::string>{"没有搜索结果,请检查输入内容是否有误?"});
        }
        CHECK_NOTHROW(app.logic->FilterChanged(text));
        CHECK(app.view.rows == std::vector<std::vector<std::string>>{{"0", "无此开头成语"}});
        // Restoring the start-up list gives each text the same starting state, as the final checks
        // confirm.
        app.logic->StartUp();
    }
    CHECK(app.view.rows == start_rows);
    CHECK(app.view.memo == start_memo);

    SUBCASE("a long keyword that matches")
    {
        // Padding is trimmed even when thousands of spaces long, so the exact mode still finds the
        // idiom.
        app.logic->QuickLookup(std::string(2, ' ') + G("一马当先") + std::string(5000, ' '), 1);
        CHECK(Idioms(app.view) == std::vector<std::string>{"一马当先"});
    }
}

TEST_CASE("no match in the quick lookup keeps the list and the explanation")
{
    AppFixture app(LookupEntries());
    app.logic->StartUp();
    // The snapshot is taken after a click, so the explanation differs from the start-up one.
    app.logic->RowClicked(2);
    const auto rows = app.view.rows;
    const std::string caption = app.view.caption;
    const std::string memo = app.view.memo;
    const int changes = app.view.list_changes;

    app.logic->QuickLookup(G("不存在"), 0);
    CHECK(app.view.warnings == std::vector<std::string>{"没有搜索结果,请检查输入内容是否有误?"});
    CHECK(app.view.rows == rows);
    CHECK(app.view.list_changes == changes);
    CHECK(app.view.caption == caption);
    CHECK(app.view.memo == memo);
    // The logic's own list keeps its rows too, not only the view.
    CHECK(app.logic->List().RowCount() == rows.size());
}

TEST_CASE("the filter box")
{
    AppFixture app(LookupEntries());
    app.logic->StartUp();
    app.statements.clear();
    const std::string memo = app.view.memo;
    const std::string caption = app.view.caption;

    SUBCASE("an empty or blank text changes nothing")
    {
        // Unlike a blank quick lookup, a blank filter runs nothing and gives no warning.
        const int changes = app.view.list_changes;
        app.logic->FilterChanged("");
        app.logic->FilterChanged("  \t ");
        CHECK(app.statements.empty());
        CHECK(app.view.list_changes == changes);
        CHECK(app.view.warnings.empty());
    }
    SUBCASE("Chinese text filters idioms by their start, letters by the pinyin key")
    {
        app.logic->FilterChanged(G("一马"));
        // The filter only matches prefixes: Chinese text on the idiom, letters on the pinyin key.
        CHECK(app.statements.at(0) == std::string(kList) + " where tirsel like ? || '%'");
        CHECK(Idioms(app.view) == std::vector<std::string>{"一马当先", "一马平川"});
        app.logic->FilterChanged("ma");
        // Index 2, because the first filter ran both the list and the detail statement.
        CHECK(app.statements.at(2) == std::string(kList) + " where py2 like ? || '%'");
        CHECK(Idioms(app.view) == std::vector<std::string>{"马到成功"});
        CHECK(U(app.view.caption) == "成语: 马到成功");
    }
    SUBCASE("no match shows the placeholder row alone and keeps the explanation")
    {
        app.logic->FilterChanged(G("马上"));
        CHECK(app.statements.size() == 1);
        // For no match the grid switches to a two-column layout, without the pinyin column,
        // holding one row with id 0 and the placeholder text.
        CHECK(app.view.fields == std::vector<std::string>{"ID (hidden)", "成语"});
        CHECK(app.view.rows == std::vector<std::vector<std::string>>{{"0", "无此开头成语"}});
        CHECK(app.logic->List().Field(1).Size == 28);
        CHECK(app.view.memo == memo);
        CHECK(app.view.caption == caption);
        CHECK(app.view.warnings.empty());

        SUBCASE("a click on the placeholder row shows nothing new")
        {
            // The click runs the detail statement with id 0, which finds no record, so nothing
            // changes and the label stays hidden.
            app.logic->RowClicked(0);
            CHECK(app.statements.back() == kDetail);
            CHECK(app.view.memo == memo);
            CHECK(app.view.caption == caption);
            CHECK_FALSE(app.view.label_visible);
        }
        SUBCASE("a quick lookup without a match keeps the placeholder")
        {
            app.logic->QuickLookup(G("不存在"), 0);
            CHECK(app.view.rows == std::vector<std::vector<std::string>>{{"0", "无此开头成语"}});
            CHECK(app.view.warnings.size() == 1);
        }
        SUBCASE("a later match brings back the normal layout")
        {
            // yi prefixes three pinyin keys, and the pinyin column returns with the matching rows.
            app.logic->FilterChanged("yi");
            CHECK(app.view.fields == std::vector<std::string>{"ID (hidden)", "成语", "拼音"});
            CHECK(app.view.rows.size() == 3);
        }
    }
}
