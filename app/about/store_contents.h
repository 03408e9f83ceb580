#pragma once
// What the store holds, as the about window describes it: how many idioms,
// and which kinds of content at least one of them has.
#include <bitset>
#include <cstdint>

class TIdiomStore;

// The kinds the description may name, in the order it names them.
enum class TContentKind {
    Pinyin, Explanation, Source, Example, Synonyms, Antonyms,  // columns of their own
    Grammar, Xiehouyu, English, Japanese, French, German, Russian, Story,  // labelled parts of `oth`
    Count
};
inline constexpr size_t kContentKinds = static_cast<size_t>(TContentKind::Count);

struct TStoreContents {
    uint64_t Idioms = 0;  // the rows of the start-up list
    std::bitset<kContentKinds> Kinds;

    bool Has(TContentKind kind) const { return Kinds.test(static_cast<size_t>(kind)); }
};

// One pass over the table. A store that cannot be read holds nothing: the
// start-up list is empty then, and the description must not claim more.
TStoreContents ReadStoreContents(const TIdiomStore& store);
