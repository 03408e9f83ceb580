// The chain game against stores designed for each way a chain can go.
#include "tests/app/app_fixture.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "app/chain_game.h"
#include "app/text_rules.h"

namespace {

// The statement every step runs. Tests compare statements byte for byte, so the trailing space is
// part of it. The one-argument RANDOM(id) draws from the connection's random source, which the
// fixture seeds, so equal seeds give equal games.
const char* const kChain = "SELECT id,tirsel FROM tirsel where tirsel like ? || '%' ORDER BY RANDOM(id) ";
// Asks for the reading of the tail from a stored idiom ending in it. ORDER BY tirsel <> ? sorts an
// exact match of the seed first, because false sorts before true, so a stored seed lends its own
// reading.
const char* const kTailReading =
    "SELECT last_syllable(pingyin) FROM tirsel where tirsel like '%' || ? ORDER BY tirsel <> ? LIMIT 1";
// Idioms whose first syllable equals the tail's reading, tone included; it runs only after a
// search on the tail character found nothing.
const char* const kSameReading = "SELECT id,tirsel FROM tirsel where first_syllable(pingyin) = ? ORDER BY RANDOM(id)";
// The looser search, ignoring tone; in the expected sequences it comes after kSameReading when
// that found nothing.
const char* const kSameSound =
    "SELECT id,tirsel FROM tirsel where toneless(first_syllable(pingyin)) = ? ORDER BY RANDOM(id)";

// The steps' own statements, without those that look for a link by sound.
std::vector<std::string> Steps(const AppFixture& app)
{
    // Only exact copies of kChain are kept, so each entry stands for one attempt, whatever sound
    // searches ran between attempts.
    std::vector<std::string> steps;
    std::copy_if(app.statements.begin(), app.statements.end(), std::back_inserter(steps),
                 [](const std::string& sql) { return sql == kChain; });
    return steps;
}

// A ring of characters, two idioms from each to the next: every tail has rivals
// and no chain ever ends. 马 starts idioms too, so a step on the wrong character shows.
IdiomEntries RingEntries()
{
    // The readings carry no tone marks. With eight characters, the modulo below wraps the last
    // one, 口, back to 先: for example 口甲乙先.
    const std::pair<const char*, const char*> ring[] = {{"先", "xian"}, {"人", "ren"}, {"天", "tian"}, {"地", "di"},
                                                        {"山", "shan"}, {"水", "shui"}, {"心", "xin"}, {"口", "kou"}};
    const size_t n = std::size(ring);
    IdiomEntries entries;
    for (size_t i = 0; i < n; ++i) {
        const auto& [from, from_py] = ring[i];
        const auto& [to, to_py] = ring[(i + 1) % n];
        // Two idioms per character give every step two candidates, which is why the rich-tail
        // tests expect LastMatchCount 2.
        entries.push_back(Entry(std::string(from) + "甲乙" + to, std::string(from_py) + " jia yi " + to_py));
        entries.push_back(Entry(std::string(from) + "丙丁" + to, std::string(from_py) + " bing ding " + to_py));
    }
    entries.push_back(Entry("马甲乙先", "ma jia yi xian"));
    return entries;
}

// The memo of a finished game as UTF-8 idioms.
std::vector<std::string> ChainOf(const TTestView& view)
{
    std::vector<std::string> idioms;
    const std::string memo = U(view.memo);
    // An empty memo yields no idioms instead of one empty string.
    if (memo.empty())
        return idioms;
    // The separator " --> " is five bytes, hence at + 5. The piece after the last arrow is added
    // once the loop ends.
    size_t from = 0;
    for (size_t at; (at = memo.find(" --> ", from)) != std::string::npos; from = at + 5)
        idioms.push_back(memo.substr(from, at - from));
    idioms.push_back(memo.substr(from));
    return idioms;
}

std::string LastOf(const std::string& utf8) { return U(LastCharacter(G(utf8))); }
// The first two GBK bytes are one double-byte character, since every idiom checked here starts
// with a Chinese character.
std::string FirstOf(const std::string& utf8) { return U(G(utf8).substr(0, 2)); }

// Every idiom starts with the last character of the one before it, the first
// with the seed's.
void CheckLinked(const std::vector<std::string>& chain, const std::string& seed_tail)
{
    // The first idiom is checked against the seed's tail, and each later one against the tail of
    // the idiom before it.
    std::string tail = seed_tail;
    for (const std::string& idiom : chain) {
        CAPTURE(idiom);
        CHECK(FirstOf(idiom) == tail);
        tail = LastOf(idiom);
    }
}

} // namespace

TEST_CASE("a rich tail: the chain grows to the limit")
{
    AppFixture app(RingEntries());

    SUBCASE("limit 2: two statements, then one line joined by the arrow")
    {
        app.logic->StartChain(G("一马当先"), "2");
        // One statement per step and no sound search, because every tail begins two idioms.
        CHECK(app.statements == std::vector<std::string>(2, kChain));
        const auto chain = ChainOf(app.view);
        REQUIRE(chain.size() == 2);
        CheckLinked(chain, "先");
        CHECK(U(app.view.memo) == chain[0] + " --> " + chain[1]);
        CHECK(U(app.view.caption) == "成语接龙: 一马当先");
        CHECK(app.logic->Chain().ChainLength == 2);
        CHECK(app.logic->Chain().Attempts == 2);
        CHECK(app.logic->Chain().LastMatchCount == 2);
        // After the last step, PreviousTail is the tail that step searched, which is the first
        // character of chain[1].
        CHECK(U(app.logic->Chain().PreviousTail) == FirstOf(chain[1]));
    }
    SUBCASE("limit 50: fifty idioms from fifty statements")
    {
        app.logic->StartChain(G("一马当先"), "50");
        CHECK(app.statements == std::vector<std::string>(50, kChain));
        const auto chain = ChainOf(app.view);
        // There are eight ring characters, so a walk always taking the same idiom per character
        // would show at most eight distinct idioms.
        CHECK(chain.size() == 50);
        CheckLinked(chain, "先");
        // drawn, not walked in order: both idioms of some character appear
        CHECK(std::set<std::string>(chain.begin(), chain.end()).size() > 8);
    }
    SUBCASE("the seed 一马当先 searches 先 first, and the seed is not in the memo")
    {
        // The surrounding space and tab are trimmed before the tail is taken and before the
        // caption is written.
        app.logic->StartChain(G(" 一马当先\t"), "10");
        const auto chain = ChainOf(app.view);
        REQUIRE(chain.size() == 10);
        CHECK(FirstOf(chain[0]) == "先");
        CHECK(U(app.view.memo).find("一马当先") == std::string::npos);
        CHECK(U(app.view.caption) == "成语接龙: 一马当先");
    }
    SUBCASE("a seed of one character chains from that character")
    {
        // With a single character the tail is that character, and 马甲乙先 is the only idiom starting
        // with it.
        app.logic->StartChain(G("马"), "3");
        CHECK(FirstOf(ChainOf(app.view).at(0)) == "马");
    }
    SUBCASE("a seeded random source makes a game repeatable")
    {
        app.logic->StartChain(G("一马当先"), "20");
        const std::string first = app.view.memo;
        // Seed 7 is the fixture's default, so same must match app, while seed 8 must give another
        // order.
        AppFixture same(RingEntries(), 7);
        same.logic->StartChain(G("一马当先"), "20");
        CHECK(same.view.memo == first);
        AppFixture other(RingEntries(), 8);
        other.logic->StartChain(G("一马当先"), "20");
        CHECK(other.view.memo != first);
    }
    SUBCASE("a new game replaces the last one and the explanation")
    {
        app.logic->StartUp();
        app.logic->StartChain(G("一马当先"), "2");
        app.logic->StartChain(G("山"), "3");
        const auto chain = ChainOf(app.view);
        CHECK(chain.size() == 3);
        CheckLinked(chain, "山");
        CHECK(U(app.view.caption) == "成语接龙: 山");
        // Clicking a row gives the caption back to the explanation, replacing the chain caption.
        app.logic->RowClicked(0);
        CHECK(U(app.view.caption).rfind("成语: ", 0) == 0);
    }
}

TEST_CASE("a seed whose tail begins nothing and sounds like nothing stored: an empty memo")
{
    AppFixture app(RingEntries());
    app.view.memo = G("旧的释义");
    // 头 begins no idiom and ends none, so the reading lookup finds nothing and no same-reading
    // search follows. The old memo is still cleared.
    app.logic->StartChain(G("一马当头"), "10");
    // no stored idiom ends in 头 either, so its sound is unknown
    CHECK(app.statements == std::vector<std::string>{kChain, kTailReading});
    CHECK(app.view.memo.empty());
    CHECK(U(app.view.caption) == "成语接龙: 一马当头");
    CHECK(app.logic->Chain().ChainLength == 0);
    CHECK(app.logic->Chain().Attempts == 1);
    CHECK(app.logic->Chain().LastMatchCount == 0);
    CHECK(U(app.logic->Chain().PreviousTail) == "头");
}

TEST_CASE("dead ends")
{
    SUBCASE("after a step with one candidate the game ends, keeping that idiom")
    {
        AppFixture app({Entry("先发制人", "xian fa zhi ren"), Entry("马到成功", "ma dao cheng gong")});
        app.logic->StartChain(G("一马当先"), "10");
        // 先发制人 is the only idiom starting with 先, and its tail 人 starts nothing. With the toneless
        // reading ren, the expected list ends after kSameReading, with no kSameSound.
        CHECK(app.statements == std::vector<std::string>{kChain, kChain, kTailReading, kSameReading});
        CHECK(U(app.view.memo) == "先发制人");
        CHECK(app.logic->Chain().ChainLength == 1);
        CHECK(app.logic->Chain().Attempts == 2);
        CHECK(app.logic->Chain().LastMatchCount == 1);
    }

    // Two rivals for 先, both ending in 人, which begins nothing.
    const IdiomEntries rivals = {Entry("先发制人", "xian fa zhi ren"), Entry("先声夺人", "xian sheng duo ren")};
    SUBCASE("after a step with rivals the idiom is taken back and drawn again; the count stays")
    {
        AppFixture app(rivals);
        // Attempt 1 draws one rival, attempt 2 finds 人 a dead end and takes it back, and attempt 3
        // draws again, reaching the limit with Attempts 3.
        app.logic->StartChain(G("一马当先"), "2");
        // drawn, dead end, drawn again: the limit is reached with one idiom shown
        CHECK(Steps(app) == std::vector<std::string>(3, kChain));
        const auto chain = ChainOf(app.view);
        REQUIRE(chain.size() == 1);
        CHECK((chain[0] == "先发制人" || chain[0] == "先声夺人"));
        CHECK(app.logic->Chain().ChainLength == 2);
        CHECK(app.logic->Chain().Attempts == 3);
        CHECK(app.logic->Chain().LastMatchCount == 2);
        // After the taking back, the next search is again for 先.
        CHECK(U(app.logic->Chain().PreviousTail) == "先");
    }
    SUBCASE("repeated dead ends stop at the attempt limit: limit + 10 statements")
    {
        // drawn on odd attempts, taken back on even ones: an even last attempt
        // leaves the memo empty
        for (int limit : {12, 13, 50}) {
            CAPTURE(limit);
            AppFixture app(rivals);
            app.logic->StartChain(G("一马当先"), std::to_string(limit));
            // Attempts are capped at limit + 10. Worked for limit 12: the odd attempts 1 to 21
            // draw, 11 in all, which is (12 + 11) / 2. Attempt 22 is even, so the memo is empty.
            CHECK(Steps(app).size() == static_cast<size_t>(limit + 10));
            CHECK(app.logic->Chain().Attempts == limit + 10);
            CHECK(app.logic->Chain().ChainLength == (limit + 11) / 2);
            CHECK(ChainOf(app.view).size() == static_cast<size_t>((limit + 10) % 2));
        }
    }
    SUBCASE("dead ends mixed with long branches: never more than limit + 10 statements")
    {
        IdiomEntries mixed = RingEntries();
        // These three start with 先, 天 and 山, so they rival ring idioms, but they end in 仂, which
        // begins nothing, and no first syllable reads le.
        mixed.push_back(Entry("先发制仂", "xian fa zhi le"));
        mixed.push_back(Entry("天下无仂", "tian xia wu le"));
        mixed.push_back(Entry("山穷水仂", "shan qiong shui le"));
        for (uint64_t seed = 1; seed <= 25; ++seed) {
            CAPTURE(seed);
            AppFixture app(mixed, seed);
            app.logic->StartChain(G("先"), "10");
            CHECK(Steps(app).size() <= 20);
            // Each attempt runs exactly one kChain, so the count of steps equals Attempts.
            CHECK(app.logic->Chain().Attempts == static_cast<int32_t>(Steps(app).size()));
            const auto chain = ChainOf(app.view);
            CHECK(chain.size() <= 10);
            CHECK_FALSE(chain.empty());
            CheckLinked(chain, "先");
            // A finished game joins its idioms with the arrow only, with no line breaks.
            CHECK(app.view.memo.find('\r') == std::string::npos);
        }
    }
}

TEST_CASE("where no idiom starts with the tail, one that sounds like it goes on")
{
    // Nothing starts with 人 (rén); 仁 has its reading, 忍 only its syllable.
    IdiomEntries entries = {Entry("先发制人", "xiān fā zhì rén"), Entry("仁至义尽", "rén zhì yì jìn"),
                            Entry("忍辱负重", "rěn rǔ fù zhòng")};
    SUBCASE("the same reading first")
    {
        // Each search has a single candidate, so every seed must give the same game.
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            AppFixture app(entries, seed);
            app.logic->StartChain(G("一马当先"), "2");
            // The tail 人 takes rén from 先发制人. 仁至义尽 matches it with its tone, so the toneless
            // search never runs, and 忍 (rěn) is not chosen.
            CHECK(U(app.view.memo) == "先发制人 --> 仁至义尽");
            CHECK(app.statements == std::vector<std::string>{kChain, kChain, kTailReading, kSameReading});
            CHECK(app.logic->Chain().Attempts == 2);
            CHECK(app.logic->Chain().LastMatchCount == 1);
        }
    }
    SUBCASE("then the same syllable in another tone")
    {
        // With 仁至义尽 gone, rén matches no first syllable with its tone, and only the toneless
        // search finds 忍辱负重. The third attempt, on 重, finds nothing by either search, so the game
        // ends with two idioms.
        entries.erase(entries.begin() + 1);
        AppFixture app(entries);
        app.logic->StartChain(G("一马当先"), "3");
        CHECK(U(app.view.memo) == "先发制人 --> 忍辱负重");
        CHECK(app.statements ==
              std::vector<std::string>{kChain, kChain, kTailReading, kSameReading, kSameSound, kChain, kTailReading,
                                       kSameReading, kSameSound});
    }
    SUBCASE("a character read two ways sounds as in the idiom it ends")
    {
        // 乐 is lè in 助人为乐 and yuè in 钟鼓之乐; nothing starts with 乐.
        entries = {Entry("助人为乐", "zhù rén wéi lè"), Entry("钟鼓之乐", "zhōng gǔ zhī yuè"),
                   Entry("勒甲乙丙", "lè jiǎ yǐ bǐng"), Entry("月甲乙丙", "yuè jiǎ yǐ bǐng"),
                   Entry("柄甲乙丁", "bǐng jiǎ yǐ dīng")};
        AppFixture app(entries);
        // The seed is stored, so the exact-match ordering of kTailReading takes its own reading
        // lè, not yuè.
        app.logic->StartChain(G("助人为乐"), "1");
        CHECK(U(app.view.memo) == "勒甲乙丙");
        app.logic->StartChain(G("钟鼓之乐"), "1");
        CHECK(U(app.view.memo) == "月甲乙丙");
        // a seed that is no idiom sounds as a stored idiom ending in the same character
        app.logic->StartChain(G("甲乙之丙"), "1");
        CHECK(U(app.view.memo) == "柄甲乙丁");
    }
}

TEST_CASE("a stored idiom whose tail is not a Chinese character ends the chain")
{
    AppFixture app({Entry("先发制人", "xian fa zhi ren"), Entry("马到成功", "ma dao cheng gong"),
                    Entry("一马平川", "yi ma ping chuan")});
    // Shapes the builder would not write: an idiom ending in an ASCII character
    // and others starting with one, so a search on that byte would find them.
    const char* const tails[] = {"a", "%", "_", " "};
    for (const char* tail : tails) {
        CAPTURE(std::string(tail));
        // The same two rows are overwritten on each pass, so only the current tail is present.
        // Clearing statements keeps earlier games out of the check.
        app.Alter("update tirsel set tirsel = ? where py2 = 'xianfazhiren'",
                  {TBindValue::String(G("先发制") + tail)});
        app.Alter("update tirsel set tirsel = ? where py2 = 'madaochenggong'",
                  {TBindValue::String(std::string(tail) + G("马到"))});
        app.statements.clear();
        app.logic->StartChain(G("一马当先"), "10");
        // Only the first step searches: the ASCII tail of the drawn idiom is never used as a
        // search key, even % and _, which LIKE would treat as wildcards.
        CHECK(app.statements == std::vector<std::string>{kChain});
        // Trim drops the trailing space in the " " case, so the memo shows 先发制 alone.
        CHECK(app.view.memo == Trim(G("先发制") + tail));
        CHECK(app.logic->Chain().ChainLength == 1);
        CHECK(app.logic->Chain().Attempts == 2);
    }
}

TEST_CASE("invalid seeds are refused and change nothing")
{
    AppFixture app(RingEntries());
    app.logic->StartChain(G("一马当先"), "3");
    const std::string caption = app.view.caption;
    const std::string memo = app.view.memo;
    const ChainState state = app.logic->Chain();
    app.statements.clear();

    // Each seed is refused: empty or blank text, the text 请输入成语 with or without spaces, ASCII
    // letters, a mixed idiom, trailing punctuation, or a quote.
    const std::string seeds[] = {"", "   ", "\t\r\n", G("请输入成语"), G(" 请输入成语 "), "abc",
                                 G("一马当a"), G("一马当先!"), "'", G("一马当先") + "'"};
    for (const std::string& seed : seeds) {
        CAPTURE(seed);
        app.view.warnings.clear();
        app.logic->StartChain(seed, "10");
        CHECK(app.view.warnings == std::vector<std::string>{"请输入要接龙的成语！"});
    }
    // Refused seeds run no statement and leave the caption, memo and chain state of the last game
    // as they were.
    CHECK(app.statements.empty());
    CHECK(app.view.caption == caption);
    CHECK(app.view.memo == memo);
    CHECK(app.logic->Chain().ChainLength == state.ChainLength);
    CHECK(app.logic->Chain().Attempts == state.Attempts);
    CHECK(app.logic->Chain().PreviousTail == state.PreviousTail);

    SUBCASE("a chain length that is no number is an error, not a game")
    {
        CHECK_THROWS_AS(app.logic->StartChain(G("一马当先"), "ten"), Exception);
        CHECK_THROWS_AS(app.logic->StartChain(G("一马当先"), ""), Exception);
        // A value too large is refused as well, and like the others it throws before any statement
        // runs or the memo changes.
        CHECK_THROWS_AS(app.logic->StartChain(G("一马当先"), "99999999999"), Exception);
        CHECK(app.view.memo == memo);
        CHECK(app.statements.empty());
    }
    SUBCASE("a limit of zero or less finishes at once")
    {
        app.logic->StartChain(G("一马当先"), "0");
        CHECK(app.statements.empty());
        // A limit of zero still clears the memo, though no step runs.
        CHECK(app.view.memo.empty());
        app.logic->StartChain(G("一马当先"), "-5");
        CHECK(app.statements.empty());
    }
}

TEST_CASE("a failing step ends the game with the lines found so far")
{
    AppFixture app(RingEntries());
    // The third step's statement finds the table gone: a real engine error.
    int seen = 0;
    // This replaces the fixture's recorder, so statements stops growing. The handler drops the
    // table from a second connection just before the third step's statement runs.
    app.logic->Store().SetOnQuery([&](TSQLiteDatabase&, const std::string&) {
        if (++seen == 3) {
            TSQLiteDatabase other(app.file(), gob::DatabaseKey);
            other.ExecSQL("drop table tirsel");
        }
    });
    CHECK_THROWS_AS(app.logic->StartChain(G("一马当先"), "10"), ESQLiteException);
    const std::string memo = U(app.view.memo);
    // The two idioms found before the failure are shown with two newline characters and no arrow,
    // unlike a finished game.
    CHECK(std::count(memo.begin(), memo.end(), '\n') == 2);
    CHECK(memo.find(" --> ") == std::string::npos);
    CHECK(app.logic->Chain().ChainLength == 2);
}
