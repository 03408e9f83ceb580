// The idiom list format, the team's entries taking the place of its lines,
// and the dictionary's order of the written store.
#include "tests/store/store_test_support.h"

#include "tests/support/temp_dir.h"
#include "tools/store_builder/idiom_list.h"
#include "tools/store_builder/idiom_source.h"
#include "tools/store_builder/pinyin_order.h"

namespace {

// Collects only the idiom text of each entry, keeping their order, so a whole sorted list can be
// compared with one expected vector.
std::vector<std::string> Idioms(const IdiomEntries& entries)
{
    std::vector<std::string> idioms;
    for (const IdiomEntry& e : entries)
        idioms.push_back(e.idiom);
    return idioms;
}

} // namespace

TEST_CASE("list lines: idiom, tab, pinyin; comments, blank lines and Windows line ends")
{
    const IdiomEntries entries =
        ParseIdiomList("\xEF\xBB\xBF# comment\r\n\r\n守株待兔\tshǒu zhū dài tù\r\n  \n绿林好汉 \t lù lín hǎo hàn\n", "l.tsv");
    REQUIRE(entries.size() == 2);
    CHECK(entries[0].idiom == "守株待兔");
    CHECK(entries[0].pinyin == "shǒu zhū dài tù");
    // The origin joins the given file name and the line number counted from 1, with comment and
    // blank lines included.
    CHECK(entries[0].origin == "l.tsv:3");
    CHECK(entries[0].explanation.empty());
    CHECK(entries[0].from_list);
    CHECK(entries[1].idiom == "绿林好汉");
    CHECK(entries[1].pinyin == "lù lín hǎo hàn");

    // The five input lines are each malformed in a different way. The one error message names
    // every bad line with its number, so parsing goes on past the first bad line.
    const std::string message = BuildErrorOf([] {
        ParseIdiomList("守株待兔 shǒu zhū dài tù\n一马当先\tyī mǎ\tdāng xiān\n\tyī mǎ dāng xiān\n画蛇添足\t\n"
                       "\xE5\xAE\x88\xFF\tshou\n",
                       "l.tsv");
    });
    CHECK(message.find("l.tsv:1: expected the idiom, one tab and its pinyin") != std::string::npos);
    CHECK(message.find("l.tsv:2: expected the idiom, one tab and its pinyin") != std::string::npos);
    CHECK(message.find("l.tsv:3: the idiom is missing") != std::string::npos);
    CHECK(message.find("l.tsv:4: the pinyin is missing") != std::string::npos);
    CHECK(message.find("l.tsv:5: not valid UTF-8") != std::string::npos);
}

TEST_CASE("the team's entry takes the place of the list's line, its reading too; repeats elsewhere still count")
{
    const std::filesystem::path fixtures = QUORLEN_STORE_FIXTURES;
    // Reads the list file and then the fixture folder. Each team entry replaces the list line for
    // the same idiom, so the count is the five full entries plus only the three list lines that no
    // entry covers.
    const IdiomEntries entries = ReadIdiomInputs({fixtures / "idiom-list.tsv", fixtures});
    CHECK(entries.size() == 5 + 3);  // five full entries, three list lines of their own
    CHECK(FindEntryProblems(entries).empty());
    for (const IdiomEntry& e : entries) {
        // This idiom is in both inputs. The entry kept is the team's, with its own pinyin and an
        // explanation.
        if (e.idiom == "一马当先") {
            CHECK_FALSE(e.from_list);
            CHECK(e.pinyin == "yī mǎ dāng xiān");
            CHECK_FALSE(e.explanation.empty());
        }
    }

    // a line given twice in the list, or an entry twice in the team's files, is no replacement
    IdiomEntries twice = ParseIdiomList("守株待兔\tshǒu zhū dài tù\n守株待兔\tshǒu zhū dài tù\n", "l.tsv");
    // PreferFullEntries only swaps a list line for a full entry, so two identical list lines both
    // stay and exactly one problem is reported.
    CHECK(FindEntryProblems(PreferFullEntries(twice)).size() == 1);
    // Reading the same team file twice gives duplicate full entries, and these are not merged
    // either.
    IdiomEntries team = ReadIdiomInputs({fixtures / "a-first.txt", fixtures / "a-first.txt"});
    CHECK_FALSE(FindEntryProblems(PreferFullEntries(team)).empty());
}

TEST_CASE("the dictionary's order: toneless syllables first, then tones, then the characters")
{
    // Sets only the idiom and the pinyin, the two fields the ordering reads.
    auto entry = [](const char* idiom, const char* pinyin) {
        IdiomEntry e;
        e.idiom = idiom;
        e.pinyin = pinyin;
        return e;
    };
    // Mixes tone marks with tone numbers ("an1 ran2 …") and has two idioms with identical pinyin,
    // so the last step of the ordering, by characters, is reached.
    IdiomEntries entries = {
        entry("绿林好汉", "lù lín hǎo hàn"),  entry("按部就班", "àn bù jiù bān"),  entry("路不拾遗", "lù bù shí yí"),
        entry("安步当车", "ān bù dàng chē"), entry("乱七八糟", "luàn qī bā zāo"), entry("屡见不鲜", "lǚ jiàn bù xiān"),
        entry("安分守己", "ān fèn shǒu jǐ"), entry("洛阳纸贵", "luò yáng zhǐ guì"), entry("安然无恙", "an1 ran2 wu2 yang4"),
        entry("阿家阿翁", "ā gū ā wēng"),    entry("阿姑阿翁", "ā gū ā wēng"),
    };
    SortInPinyinOrder(entries);
    // Traced: the two ā gū ā wēng idioms tie on pinyin, so their characters decide. In the an
    // group, the toneless syllables decide: an bu dang < an bu jiu < an fen < an ran. Among the lu
    // syllables, lu bu < lu lin < luan < luo, and lü comes after all of them.
    CHECK(Idioms(entries) == std::vector<std::string>{"阿姑阿翁", "阿家阿翁", "安步当车", "按部就班", "安分守己",
                                                      "安然无恙", "路不拾遗", "绿林好汉", "乱七八糟", "洛阳纸贵",
                                                      "屡见不鲜"});
}
