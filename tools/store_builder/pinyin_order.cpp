#include "tools/store_builder/pinyin_order.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "tools/store_builder/pinyin.h"
#include "tools/store_builder/store_writer.h"

namespace {

struct OrderKey {
    // Syllables toneless (ü as v, which sorts it after every u), and their tones.
    std::vector<std::string> syllables;
    std::vector<int> tones;
};

OrderKey KeyOf(const IdiomEntry& entry)
{
    OrderKey key;
    for (const std::string& syllable : PinyinSyllables(entry.pinyin)) {
        key.syllables.push_back(PinyinKey(syllable));
        key.tones.push_back(SyllableTone(syllable));
    }
    return key;
}

} // namespace

void SortInPinyinOrder(IdiomEntries& entries)
{
    std::vector<OrderKey> keys;
    keys.reserve(entries.size());
    for (const IdiomEntry& e : entries)
        keys.push_back(KeyOf(e));
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // UTF-8 bytes compare as code points, so equal readings end in a fixed order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (keys[a].syllables != keys[b].syllables)
            return keys[a].syllables < keys[b].syllables;
        if (keys[a].tones != keys[b].tones)
            return keys[a].tones < keys[b].tones;
        return entries[a].idiom < entries[b].idiom;
    });
    IdiomEntries sorted;
    sorted.reserve(entries.size());
    for (const size_t i : order)
        sorted.push_back(std::move(entries[i]));
    entries = std::move(sorted);
}
