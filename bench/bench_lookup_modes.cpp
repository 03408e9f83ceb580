// The initials and meaning lookups end to end (list statement, list model,
// explanation of the first idiom) against the bare engine scanning the same
// column with its own LIKE and listing what it finds. The store is the
// synthetic one with an English line in every entry's further material.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "app/main_logic.h"
#include "bench/bench_support.h"
#include "data/english_gloss.h"
#include "data/gbk.h"
#include "data/pinyin_initials.h"

namespace {

constexpr const char* kWords[] = {
    "to", "be", "the", "a", "of", "and", "in", "with", "take", "lead", "first", "win", "success", "heart", "mind",
    "great", "small", "old", "new", "lose", "gain", "fight", "peace", "war", "road", "river", "mountain", "tiger",
    "horse", "dragon", "bird", "fish", "sky", "earth", "wind", "rain", "fire", "water", "gold", "jade", "word",
    "book", "learn", "teach", "friend", "enemy", "family", "country", "spring", "autumn", "light", "dark", "fast",
    "slow", "high", "deep", "far", "near", "true", "false", "rich", "poor", "persevere", "perseverance"};

uint64_t Mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// One to three glosses of two to five words, the same on every run.
std::string EnglishLine(uint64_t index)
{
    uint64_t state = Mix(index + 1);
    auto below = [&](uint64_t n) { state = Mix(state + 0x9E3779B97F4A7C15ull); return state % n; };
    std::string line = "【英文】";
    const uint64_t glosses = 1 + below(3);
    for (uint64_t g = 0; g < glosses; ++g) {
        if (g > 0)
            line += "; ";
        const uint64_t words = 2 + below(4);
        for (uint64_t w = 0; w < words; ++w)
            line += std::string(w ? " " : "") + kWords[below(std::size(kWords))];
    }
    return line;
}

std::string EnglishStore()
{
    const std::filesystem::path path = std::filesystem::path(QUORLEN_BENCH_CACHE) / "synthetic-51470-english.edt";
    if (!std::filesystem::exists(path)) {
        std::fprintf(stderr, "writing %s\n", path.string().c_str());
        IdiomEntries entries = SyntheticEntries(kSyntheticDefaultRows);
        for (size_t i = 0; i < entries.size(); ++i) {
            std::string& other = entries[i].other;
            if (other.find("【英文】") == std::string::npos)
                other += (other.empty() ? "" : "\n") + EnglishLine(i);
        }
        std::filesystem::create_directories(path.parent_path());
        WriteStore(entries, path);
    }
    return path.string();
}

struct Mode {
    const char* name;
    int mode;
    std::string keyword;
    std::string baseline_sql;
    std::string baseline_pattern;
};

} // namespace

int main()
{
    const std::string file = EnglishStore();
    // Keywords taken from an idiom in the middle of the table, so every mode finds something.
    std::string reading, explanation, other;
    {
        bench::RawConnection db(file);
        db.Run("select pingyin, diangu, oth from tirsel where id = 25000", {}, [&](sqlite3_stmt* stmt) {
            reading = bench::Text(stmt, 0);
            explanation = bench::Text(stmt, 1);
            other = bench::Text(stmt, 2);
        });
    }
    const std::string initials = PinyinInitials(reading);
    const std::string gloss = std::string(EnglishGloss(other).value_or(""));
    const std::string first_gloss = gloss.substr(0, gloss.find(';'));
    // The engine cannot take initials: its nearest pattern lets each letter
    // start any later syllable, and finds as many rows or more.
    auto syllables = [&](size_t count) {
        std::string pattern;
        for (size_t i = 0; i < count; ++i)
            pattern += (i ? "% " : "") + initials.substr(i, 1);
        return pattern + "%";
    };
    const std::string kList = "select id,tirsel,py2 from tirsel where ";
    const Mode modes[] = {
        {"lookup_initials", 5, initials, kList + "pingyin like ?", syllables(initials.size())},
        {"lookup_initials_two", 5, initials.substr(0, 2), kList + "pingyin like ?", syllables(2)},
        {"lookup_meaning_chinese", 6, explanation.substr(8, 4), kList + "diangu like ?",
         "%" + explanation.substr(8, 4) + "%"},
        // The engine's LIKE reads GBK as UTF-8 and lists thousands of wrong
        // rows above; its byte search finds the same rows as the lookup.
        {"lookup_meaning_chinese_vs_instr", 6, explanation.substr(8, 4), kList + "instr(diangu, ?)",
         explanation.substr(8, 4)},
        {"lookup_meaning_english", 6, first_gloss, kList + "oth like ?", "%" + first_gloss + "%"},
        {"lookup_meaning_english_word", 6, "Tiger", kList + "oth like ?", "%Tiger%"},
    };

    bench::TBenchView view;
    TMainLogic logic(view, TIdiomStore(file));
    for (const Mode& m : modes) {
        bench::Compare(
            m.name, 21, [&] { logic.QuickLookup(m.keyword, m.mode); },
            [&] { bench::RawList(file, m.baseline_sql, {m.baseline_pattern}, true); });
        size_t engine_rows = 0;
        bench::RawConnection(file, true).Run(m.baseline_sql, {m.baseline_pattern},
                                             [&](sqlite3_stmt*) { ++engine_rows; });
        std::fprintf(stderr, "%s: %s -> %u rows; engine with %s -> %zu rows\n", m.name,
                     GbkToUtf8(m.keyword).c_str(), view.warnings.empty() ? view.rows : 0u,
                     GbkToUtf8(m.baseline_pattern).c_str(), engine_rows);
        view.warnings.clear();
    }
    return 0;
}
