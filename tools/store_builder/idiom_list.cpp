/*
 * Reads the tab-separated public idiom list into entries marked from_list, then lets full entries
 * displace them. Lines are read one at a time, trimmed and checked. All malformed lines are
 * gathered and reported together in one BuildError.
 */
#include "tools/store_builder/idiom_list.h"

#include <unordered_set>
#include <vector>

#include "tools/store_builder/store_writer.h"
#include "tools/store_builder/utf8_text.h"

namespace {

// Only the first 50 problems are spelled out; the rest are counted.
constexpr size_t kMaxReportedLines = 50;

std::string_view Trimmed(std::string_view s)
{
    // Tabs are not trimmed, so a tab at either end of a line still counts as the separator and
    // leaves an empty idiom or pinyin.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

} // namespace

IdiomEntries ParseIdiomList(std::string_view text, const std::string& file_name)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    IdiomEntries entries;
    std::vector<std::string> errors;
    // number counts every line, blank and comment lines included, so it matches the file's own
    // line numbers.
    for (size_t number = 1; !text.empty(); ++number) {
        const size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = file_name + ":" + std::to_string(number) + ": ";
        const size_t tab = line.find('\t');
        // UTF-8 is checked before the tab count, so a line reports at most one problem.
        if (!DecodeUtf8(line)) {
            errors.push_back(where + "not valid UTF-8");
        } else if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
            errors.push_back(where + "expected the idiom, one tab and its pinyin");
        } else {
            IdiomEntry e;
            e.idiom = Trimmed(line.substr(0, tab));
            e.pinyin = Trimmed(line.substr(tab + 1));
            e.origin = file_name + ":" + std::to_string(number);
            e.from_list = true;
            if (e.idiom.empty() || e.pinyin.empty())
                errors.push_back(where + (e.idiom.empty() ? "the idiom is missing" : "the pinyin is missing"));
            else
                entries.push_back(std::move(e));
        }
    }
    if (!errors.empty()) {
        std::string message;
        for (size_t i = 0; i < errors.size() && i < kMaxReportedLines; ++i)
            message += (i ? "\n" : "") + errors[i];
        if (errors.size() > kMaxReportedLines)
            message += "\n... and " + std::to_string(errors.size() - kMaxReportedLines) + " more";
        throw BuildError(message);
    }
    return entries;
}

IdiomEntries PreferFullEntries(IdiomEntries entries)
{
    // Collects the idioms given by full entries; with none, the list passes through unchanged.
    std::unordered_set<std::string> full;
    for (const IdiomEntry& e : entries)
        if (!e.from_list)
            full.insert(e.idiom);
    if (full.empty())
        return entries;
    IdiomEntries kept;
    kept.reserve(entries.size());
    // Order is kept, and only list entries are ever dropped. Repeated list entries whose idiom has
    // no full entry all stay.
    for (IdiomEntry& e : entries)
        if (!e.from_list || !full.count(e.idiom))
            kept.push_back(std::move(e));
    return kept;
}
