/*
 * Turns the cc-cedict data file into English lines for idioms. Parse strips the JavaScript export
 * around the JSON and streams it through CedictRows. CedictRows is a SAX handler that tracks
 * nesting depth to pick out each row of "all", keeping only rows whose simplified form is wanted.
 * The rows are then grouped by word, each with a proper-noun flag taken from its pinyin.
 * EnglishLine cleans a word's glosses with CleanGloss, keeps those GBK holds unchanged and joins
 * them after kEnglishLabel. AddEnglishGlosses appends that line to each entry's other text.
 */
#include "tools/store_builder/cc_cedict.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/gbk.h"
#include "tools/store_builder/store_writer.h"

namespace {

constexpr std::string_view kExportPrefix = "export default";

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Where a cross-reference's word starts, looking back from its '['.
size_t WordStart(const std::string& text)
{
    // Stops after the nearest space, parenthesis, comma, semicolon, colon or quote; with none of
    // these, the whole text is the word. Example: in "see X|Y" the word is "X|Y".
    size_t start = text.size();
    while (start > 0) {
        const char c = text[start - 1];
        if (c == ' ' || c == '(' || c == ')' || c == ',' || c == ';' || c == ':' || c == '"')
            break;
        --start;
    }
    return start;
}

bool HasNonAscii(std::string_view s)
{
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Collapses runs of spaces and drops a space before ';' or ','. It then trims spaces, ';' and ','
// from the end, and spaces and ';' from the start: " a  ;b , " becomes "a;b".
std::string Tidied(std::string text)
{
    std::string out;
    for (const char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        if ((c == ';' || c == ',') && !out.empty() && out.back() == ' ')
            out.pop_back();
        out += c;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == ';' || out.back() == ','))
        out.pop_back();
    size_t lead = 0;
    while (lead < out.size() && (out[lead] == ';' || out[lead] == ' '))
        ++lead;
    return out.substr(lead);
}

// The idiom's glosses are stored in GBK; one the code page cannot hold is left out.
bool GbkCanHold(const std::string& utf8)
{
    // A conversion that fails, or one that does not round-trip to the same text, leaves the gloss
    // out.
    const std::u16string wide = Utf8ToUtf16(utf8);
    const auto gbk = Utf16ToGbk(wide);
    return gbk && GbkToUtf16(*gbk) == wide;
}

} // namespace

std::string CleanGloss(std::string_view gloss, std::string_view idiom)
{
    // A classifier gloss is dropped whole.
    if (StartsWith(gloss, "CL:"))
        return {};
    std::string out;
    for (size_t i = 0; i < gloss.size(); ++i) {
        // A '[' with no ']' anywhere after it is copied as plain text.
        const size_t close = gloss[i] == '[' ? gloss.find(']', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += gloss[i];
            continue;
        }
        // The word is taken from what has been written so far. An empty word, from a '[' right
        // after a space, has no non-ASCII byte either, so it also drops the gloss.
        const size_t start = WordStart(out);
        const std::string word = out.substr(start);
        // Brackets after no Chinese word give a reading in tone digits, which
        // the entry already shows in tone marks.
        if (!HasNonAscii(word))
            return {};
        // Of "traditional|simplified" only the part after the last '|' stays, and a word with no
        // '|' stays whole. Setting i to the ']' skips the bracketed pinyin.
        const size_t bar = word.rfind('|');
        out.erase(start);
        out += bar == std::string::npos ? word : word.substr(bar + 1);
        i = close;
    }
    // Every "(idiom)", seven characters, is removed before tidying closes the gaps it leaves.
    for (size_t at; (at = out.find("(idiom)")) != std::string::npos;)
        out.erase(at, 7);
    out = Tidied(std::move(out));
    // A gloss is dropped only when it is exactly such a pointer to this same idiom; a pointer to
    // any other word stays.
    for (const std::string_view pointer : {"variant of ", "old variant of ", "see also ", "see "})
        if (StartsWith(out, pointer) && std::string_view(out).substr(pointer.size()) == idiom)
            return {};
    return out;
}

namespace {

// Reads the rows of "all" as the parser meets them, building no document:
// the file holds 124,000 words and only the idioms' few thousand are kept.
class CedictRows : public nlohmann::json_sax<nlohmann::json> {
public:
    using Row = std::pair<std::string, std::vector<std::string>>;  // pinyin, glosses

    CedictRows(const std::unordered_set<std::string>& wanted,
               std::unordered_map<std::string, std::vector<Row>>& rows)
        : wanted_(wanted), rows_(rows)
    {
    }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool string(string_t& text) override
    {
        // A string directly in a row fills the next of its first four fields, and one inside the
        // nested list at field 3 is a gloss. Values past the fourth field are ignored.
        if (in_all_ && depth_ == 3 && field_ < 4)
            fields_[field_] = std::move(text);
        else if (in_all_ && depth_ == 4 && field_ == 3)
            glosses_.push_back(std::move(text));
        return Value();
    }
    bool start_object(std::size_t) override
    {
        ++depth_;
        return true;
    }
    bool end_object() override
    {
        --depth_;
        return Value();
    }
    bool key(string_t& name) override
    {
        // Every key resets in_all_, so values under a later top-level key are not read as rows.
        in_all_ = depth_ == 1 && name == "all";
        seen_all_ = seen_all_ || in_all_;
        return true;
    }
    bool start_array(std::size_t) override
    {
        ++depth_;
        // A row opens at depth 3, and its fields and glosses are reset here. The gloss list
        // opening at depth 4 resets nothing.
        if (in_all_ && depth_ == 3) {
            field_ = 0;
            for (std::string& f : fields_)
                f.clear();
            glosses_.clear();
        }
        return true;
    }
    bool end_array() override
    {
        // A row's array closes while depth is still 3, so EndRow runs before the decrement. When a
        // nested gloss list closes, the decrement brings depth back to 3, and Value advances
        // field_ past that list.
        if (in_all_ && depth_ == 3)
            EndRow();
        --depth_;
        return Value();
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& e) override
    {
        error_ = "not valid JSON at byte " + std::to_string(position) + ": " + e.what();
        // Returning false stops sax_parse, which then returns false.
        return false;
    }

    bool SawAll() const { return seen_all_; }
    const std::string& Error() const { return error_; }

private:
    // A value ends: the next field of a row begins.
    bool Value()
    {
        // Every scalar, and every nested array or object that closes inside a row, advances
        // field_, so field_ is the index of the row's next value. A row of four strings ends with
        // field_ at 4.
        if (in_all_ && depth_ == 3)
            ++field_;
        return true;
    }

    void EndRow()
    {
        // The message is kept but parsing goes on; Parse reports it after sax_parse returns.
        if (field_ < 4) {
            error_ = "a word that is not [traditional, simplified, pinyin, glosses, ...]";
            return;
        }
        // Rows are matched and keyed by the simplified form, field 1.
        if (!wanted_.count(fields_[1]))
            return;
        // the glosses are one text or a list of texts
        if (!fields_[3].empty())
            glosses_.insert(glosses_.begin(), std::move(fields_[3]));
        rows_[fields_[1]].emplace_back(std::move(fields_[2]), std::move(glosses_));
    }

    const std::unordered_set<std::string>& wanted_;
    std::unordered_map<std::string, std::vector<Row>>& rows_;
    // depth_ counts open objects and arrays: 1 inside the top object, 2 inside the "all" list, 3
    // inside a row, 4 inside a row's gloss list.
    int depth_ = 0;
    bool in_all_ = false, seen_all_ = false;
    size_t field_ = 0;
    std::string fields_[4];
    std::vector<std::string> glosses_;
    std::string error_;
};

} // namespace

CedictGlosses CedictGlosses::Parse(std::string_view all_js, const std::unordered_set<std::string>& wanted,
                                   const std::string& file_name)
{
    if (!StartsWith(all_js, kExportPrefix))
        throw BuildError(file_name + ": not the cc-cedict data file (it starts with \"export default\")");
    // After the prefix only the JSON value may remain, so semicolons, line ends and spaces are cut
    // from the end. Leading whitespace is left to the parser.
    all_js.remove_prefix(kExportPrefix.size());
    while (!all_js.empty() && (all_js.back() == ';' || all_js.back() == '\n' || all_js.back() == '\r' ||
                               all_js.back() == ' '))
        all_js.remove_suffix(1);

    std::unordered_map<std::string, std::vector<CedictRows::Row>> rows;
    CedictRows reader(wanted, rows);
    const bool parsed = nlohmann::json::sax_parse(all_js, &reader);
    // A handler message takes precedence over sax_parse's result, so it names the byte or row.
    // Otherwise a failed parse and a file with no top-level "all" key get the same message.
    if (!reader.Error().empty())
        throw BuildError(file_name + ": " + reader.Error());
    if (!parsed || !reader.SawAll())
        throw BuildError(file_name + ": no \"all\" list of words");

    CedictGlosses result;
    for (auto& [word, list] : rows) {
        for (auto& [pinyin, glosses] : list) {
            Row r;
            // Any capital letter in the pinyin marks the reading as a proper noun.
            r.proper_noun = std::any_of(pinyin.begin(), pinyin.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
            r.glosses = std::move(glosses);
            result.words_[word].push_back(std::move(r));
        }
    }
    return result;
}

std::string CedictGlosses::EnglishLine(const std::string& idiom) const
{
    const auto found = words_.find(idiom);
    if (found == words_.end())
        return {};
    // A name that shares the idiom's characters says nothing of its meaning.
    const bool has_common = std::any_of(found->second.begin(), found->second.end(),
                                        [](const Row& r) { return !r.proper_noun; });
    std::vector<std::string> kept;
    for (const Row& row : found->second) {
        // When every reading is a proper noun, none is skipped and all their glosses are used.
        if (has_common && row.proper_noun)
            continue;
        for (const std::string& gloss : row.glosses) {
            std::string clean = CleanGloss(gloss, idiom);
            // Duplicates are compared after cleaning, so two readings that give the same gloss
            // yield it once. Kept glosses follow the order of the file's rows and of the glosses
            // within them.
            if (!clean.empty() && GbkCanHold(clean) && std::find(kept.begin(), kept.end(), clean) == kept.end())
                kept.push_back(std::move(clean));
        }
    }
    if (kept.empty())
        return {};
    std::string line = kEnglishLabel;
    // Example: kept glosses "a" and "b" give kEnglishLabel followed by "a; b".
    for (size_t i = 0; i < kept.size(); ++i)
        line += (i ? "; " : "") + kept[i];
    return line;
}

size_t AddEnglishGlosses(IdiomEntries& entries, const CedictGlosses& glosses)
{
    size_t added = 0;
    for (IdiomEntry& e : entries) {
        const std::string line = glosses.EnglishLine(e.idiom);
        if (line.empty())
            continue;
        // The English text starts a new line only when other text is already present. added counts
        // entries, not glosses.
        if (!e.other.empty())
            e.other += '\n';
        e.other += line;
        ++added;
    }
    return added;
}
