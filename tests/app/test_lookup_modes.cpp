// The initials and meaning modes, and pinyin keywords typed as people type
// them, against a real store.
#include "tests/app/app_fixture.h"

#include "app/texts.h"

namespace {

// Every statement check below compares the whole SQL text, this select plus the where clause the
// mode adds, so the query the lookup builds must match it exactly.
const std::string kList = "select id,tirsel,py2 from tirsel";
// Lookup accepts this as the only warning; any other text fails its check.
const std::string kNoResults = "没有搜索结果,请检查输入内容是否有误?";

// Sets the explanation and, when an English gloss is given, adds it to other as a line labelled
// 【英文】. The newline goes in only when other already has text, so "【用法】作谓语。" plus "to take the
// lead" becomes "【用法】作谓语。\n【英文】to take the lead".
IdiomEntry WithMeaning(IdiomEntry entry, const std::string& explanation, const std::string& english = "")
{
    entry.explanation = explanation;
    // The English line follows the other material, as the store builder writes it.
    if (!english.empty())
        entry.other += (entry.other.empty() ? "" : "\n") + std::string("【英文】") + english;
    return entry;
}

// Each entry separates one rule. 一马当先 and 一马平川 share the initials ym, and 先发制人 has "lead" only in
// its example line. Two glosses say perseverance in different case, 绿水青山 reads with ü, 爱不释手 opens
// on a marked vowel, and the eight-character idiom tests long initials.
IdiomEntries ModeEntries()
{
    return {
        WithMeaning(Entry("一马当先", "yī mǎ dāng xiān", "【用法】作谓语。"), "作战时策马冲在最前面。",
                    "to take the lead; to be first"),
        WithMeaning(Entry("马到成功", "mǎ dào chéng gōng"), "战马一到就取得胜利。", "to win instant success"),
        WithMeaning(Entry("一马平川", "yī mǎ píng chuān"), "可以纵马驰骋的一片平地。"),
        WithMeaning(Entry("先发制人", "xiān fā zhì rén", "【例句】He would lead."), "先下手以制服对方。",
                    "to gain the initiative by striking first"),
        WithMeaning(Entry("锲而不舍", "qiè ér bù shě"), "比喻坚持不懈。", "to chip away at a task; PERSEVERANCE"),
        WithMeaning(Entry("持之以恒", "chí zhī yǐ héng"), "长久坚持下去。", "to persevere; perseverance"),
        WithMeaning(Entry("绿水青山", "lǜ shuǐ qīng shān"), "泛指美好的山河。"),
        WithMeaning(Entry("爱不释手", "ài bù shì shǒu"), "喜爱得舍不得放手。"),
        WithMeaning(Entry("不入虎穴焉得虎子", "bù rù hǔ xué yān dé hǔ zǐ"), "不冒险就不能成功。",
                    "how can you catch tiger cubs without entering the tiger's lair?"),
    };
}

// Takes cell 1 of each row, which is the tirsel column in the order kList selects; at() throws on
// a row with fewer than two cells.
std::vector<std::string> Idioms(const TTestView& view)
{
    std::vector<std::string> idioms;
    for (const auto& row : view.rows)
        idioms.push_back(row.at(1));
    return idioms;
}

using Names = std::vector<std::string>;

// The idioms a quick lookup lists; none when it warned instead.
Names Lookup(AppFixture& app, const std::string& keyword, int mode)
{
    // Both are cleared so that a warning or rows left by an earlier call are not read as this
    // lookup's answer.
    app.view.warnings.clear();
    app.view.rows.clear();
    app.logic->QuickLookup(keyword, mode);
    // A warning replaces the list, so an empty result comes back and callers can test it with
    // .empty().
    if (!app.view.warnings.empty()) {
        CHECK(app.view.warnings == Names{kNoResults});
        return {};
    }
    return Idioms(app.view);
}

} // namespace

TEST_CASE("简拼: the keyword starts the initials of the reading")
{
    AppFixture app(ModeEntries());
    CHECK(Lookup(app, "ymdx", 5) == Names{"一马当先"});
    // The keyword is bound once with '%' appended, so it must be a prefix of the initials computed
    // from the pingyin column.
    CHECK(app.statements.at(0) == kList + " where pinyin_initials(pingyin) like ? || '%'");
    CHECK(U(app.view.caption) == "成语: 一马当先");
    CHECK(Lookup(app, "ym", 5) == Names{"一马当先", "一马平川"});
    CHECK(Lookup(app, "lsqs", 5) == Names{"绿水青山"});  // 绿 is lǜ
    CHECK(Lookup(app, "abss", 5) == Names{"爱不释手"});  // 爱 starts with a marked vowel
    CHECK(Lookup(app, "brhxydhz", 5) == Names{"不入虎穴焉得虎子"});
    // An underscore or percent sign typed in the keyword reaches LIKE as a wildcard: m_c matches
    // the start of mdcg, and %pc matches ympc.
    CHECK(Lookup(app, "m_c", 5) == Names{"马到成功"});
    CHECK(Lookup(app, "%pc", 5) == Names{"一马平川"});
    CHECK(Lookup(app, "ymdxx", 5).empty());
    CHECK(Lookup(app, "yima", 5).empty());  // a whole syllable is no initial

    SUBCASE("Chinese text searches the idiom as the fuzzy mode does")
    {
        // Clearing makes at(0) this lookup's statement.
        app.statements.clear();
        CHECK(Lookup(app, G("一马"), 5) == Names{"一马当先", "一马平川"});
        CHECK(app.statements.at(0) == kList + " where tirsel like '%' || ? || '%'");
    }
}

TEST_CASE("释义: Chinese text in the explanation, Latin text in the English line")
{
    AppFixture app(ModeEntries());
    CHECK(Lookup(app, G("坚持"), 6) == Names{"锲而不舍", "持之以恒"});
    // In this mode, Chinese text is searched anywhere in the diangu column.
    CHECK(app.statements.at(0) == kList + " where diangu like '%' || ? || '%'");
    CHECK(Lookup(app, G("马%胜利"), 6) == Names{"马到成功"});
    CHECK(Lookup(app, G("英文"), 6).empty());  // the label is not the explanation

    app.statements.clear();
    // Latin text switches the search to the English line that english_gloss takes from oth, and
    // the match ignores case, so the lower-case keyword finds PERSEVERANCE.
    CHECK(Lookup(app, "perseverance", 6) == Names{"锲而不舍", "持之以恒"});
    CHECK(app.statements.at(0) == kList + " where english_gloss(oth) like '%' || ? || '%'");
    CHECK(Lookup(app, "Take The LEAD", 6) == Names{"一马当先"});
    // The gloss has a single space before tiger's, so the two leading spaces must be trimmed
    // before binding.
    CHECK(Lookup(app, "  tiger's lair?", 6) == Names{"不入虎穴焉得虎子"});
    CHECK(Lookup(app, "take%first", 6) == Names{"一马当先"});
    // The underscore stands for one character: "first" ends both 一马当先's and 先发制人's English lines.
    CHECK(Lookup(app, "f_rst", 6) == Names{"一马当先", "先发制人"});
    // "He would lead." stands on another line of the same entry
    CHECK(Lookup(app, "lead", 6) == Names{"一马当先"});
    CHECK(Lookup(app, "initiative by", 6) == Names{"先发制人"});
    // A pinyin reading is not turned into a pinyin search in this mode, and it finds nothing in
    // the English line.
    CHECK(Lookup(app, "yimadangxian", 6).empty());
}

TEST_CASE("pinyin typed with spaces, tone digits, apostrophes and capitals")
{
    AppFixture app(ModeEntries());
    // Spaces, tone digits, hyphens and capitals are dropped or folded, so each form finds the same
    // two idioms as yima.
    for (const std::string keyword : {"Yi Ma", "yi1ma3", "YI-MA", "yi1 ma3 ", "y i m a"})
        CHECK(Lookup(app, keyword, 4) == Names{"一马当先", "一马平川"});
    // With Latin text, mode 0 is a pinyin search; the apostrophe is dropped, leaving xianfa.
    CHECK(Lookup(app, "xi'an fa", 0) == Names{"先发制人"});
    CHECK(Lookup(app, "lu:shui", 4) == Names{"绿水青山"});
    CHECK(Lookup(app, G("lǜ shuǐ"), 4) == Names{"绿水青山"});
    CHECK(Lookup(app, "Y-M D X", 5) == Names{"一马当先"});
    // The apostrophe is dropped but the underscore stays a wildcard, so ym plus any one letter
    // matches both ym idioms.
    CHECK(Lookup(app, "y'm_", 5) == Names{"一马当先", "一马平川"});
    CHECK(Lookup(app, "y.ma", 4).empty());  // other marks are not pinyin
    // nothing but marks and digits finds nothing, not every idiom
    CHECK(Lookup(app, "123", 4).empty());
    CHECK(Lookup(app, "' -", 5).empty());

    SUBCASE("the filter box")
    {
        // FilterChanged fills the view directly and applies the same pinyin clean-up to the box's
        // text.
        app.logic->FilterChanged("Ma Dao");
        CHECK(Idioms(app.view) == Names{"马到成功"});
        app.logic->FilterChanged("chi2 zhi1");
        CHECK(Idioms(app.view) == Names{"持之以恒"});
        app.logic->FilterChanged("5");
        // A filter that cleans to nothing shows one placeholder row with id 0 instead of the whole
        // list.
        CHECK(app.view.rows == std::vector<std::vector<std::string>>{{"0", "无此开头成语"}});
    }
}

TEST_CASE("Latin text still turns the first four modes into pinyin, and only those")
{
    AppFixture app(ModeEntries());
    // For Latin text, modes 0 to 3 all build the same py2 prefix statement.
    for (int mode = 0; mode <= 3; ++mode) {
        CAPTURE(mode);
        app.statements.clear();
        CHECK(Lookup(app, "yima", mode) == Names{"一马当先", "一马平川"});
        CHECK(app.statements.at(0) == kList + " where py2 like ? || '%'");
    }
    // Three letters can only be three initials, and no idiom's initials begin with c, h, i.
    CHECK(Lookup(app, "chi", 5).empty());
    CHECK(Lookup(app, "chi", 6) == Names{"锲而不舍"});  // "chip" in the English line
    CHECK(Lookup(app, "chi", 7) == Names{"持之以恒"});   // outside the list: the first mode, so pinyin
}

TEST_CASE("a store of the ten columns alone answers every mode, in the store's order")
{
    AppFixture app(ModeEntries());
    // No index, and the rows stored in another order than their ids.
    app.Alter("CREATE TABLE bare AS SELECT * FROM tirsel ORDER BY id DESC");
    app.Alter("DROP TABLE tirsel");
    app.Alter("ALTER TABLE bare RENAME TO tirsel");
    app.logic->StartUp();
    const Names stored = Idioms(app.view);
    // Everything below expects the stored order, so this first confirms that the list begins with
    // the highest id.
    REQUIRE(stored.front() == "不入虎穴焉得虎子");

    // Each answer runs opposite to ModeEntries. Mode 0 finds 马 anywhere, 1 the whole idiom, 2 its
    // start and 3 its end.
    CHECK(Lookup(app, G("马"), 0) == Names{"一马平川", "马到成功", "一马当先"});
    CHECK(Lookup(app, G("一马平川"), 1) == Names{"一马平川"});
    CHECK(Lookup(app, G("一马"), 2) == Names{"一马平川", "一马当先"});
    CHECK(Lookup(app, G("成功"), 3) == Names{"马到成功"});
    CHECK(Lookup(app, "yima", 4) == Names{"一马平川", "一马当先"});
    CHECK(Lookup(app, "ym", 5) == Names{"一马平川", "一马当先"});
    CHECK(Lookup(app, G("坚持"), 6) == Names{"持之以恒", "锲而不舍"});
    CHECK(Lookup(app, "PERSEVERANCE", 6) == Names{"持之以恒", "锲而不舍"});
}
