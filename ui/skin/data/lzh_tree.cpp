/*
 * Keeps the adaptive Huffman tree: freq ascends with node index, son gives a node's first child (T
 * or more marks a leaf, symbol plus T), and prnt maps nodes and leaves to parents. Update raises
 * counts up to the root, swapping nodes to keep the order, after Reconstruct halves counts once
 * the root reaches MAX_FREQ.
 */
#include "ui/skin/data/lzh_tables.h"

#include <cstring>

namespace lzh {

THuffmanTree::THuffmanTree() { Start(); }

void THuffmanTree::Start()
{
    for (int i = 0; i < N_CHAR; ++i) {
        freq[i] = 1;
        son[i] = static_cast<int16_t>(i + T);
        prnt[i + T] = static_cast<int16_t>(i);
    }
    // Pairs consecutive nodes into parents from N_CHAR up to the root R.
    for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
        freq[j] = static_cast<uint16_t>(freq[i] + freq[i + 1]);
        son[j] = static_cast<int16_t>(i);
        prnt[i] = prnt[i + 1] = static_cast<int16_t>(j);
    }
    // The 0xFFFF sentinel ends Update's forward scan.
    freq[T] = 0xFFFF;
    prnt[R] = 0;
}

// Halves every leaf count and builds the tree anew from the leaves, so the
// counts never overflow their 16 bits.
void THuffmanTree::Reconstruct()
{
    int j = 0;
    for (int i = 0; i < T; ++i) {
        if (son[i] >= T) {
            // Rounding up never brings a count of 1 down to 0.
            freq[j] = static_cast<uint16_t>((freq[i] + 1) / 2);
            son[j] = son[i];
            ++j;
        }
    }
    for (int i = 0, jj = N_CHAR; jj < T; i += 2, ++jj) {
        const unsigned f = freq[i] + freq[i + 1];
        freq[jj] = static_cast<uint16_t>(f);
        int k = jj - 1;
        // Inserts each new parent after the last node with a count no greater, shifting later
        // counts and sons up one.
        while (f < freq[k])
            --k;
        ++k;
        const size_t bytes = static_cast<size_t>(jj - k) * sizeof(uint16_t);
        std::memmove(&freq[k + 1], &freq[k], bytes);
        freq[k] = static_cast<uint16_t>(f);
        std::memmove(&son[k + 1], &son[k], static_cast<size_t>(jj - k) * sizeof(int16_t));
        son[k] = static_cast<int16_t>(i);
    }
    for (int i = 0; i < T; ++i) {
        const int k = son[i];
        if (k >= T)
            prnt[k] = static_cast<int16_t>(i);
        else
            prnt[k] = prnt[k + 1] = static_cast<int16_t>(i);
    }
}

void THuffmanTree::Update(int c)
{
    if (freq[R] == MAX_FREQ)
        Reconstruct();
    c = prnt[c + T];
    do {
        const unsigned k = ++freq[c];
        int l = c + 1;
        // When the count exceeds the next node's, it swaps with the last node still lower,
        // subtrees and parent links included, and the climb continues from there.
        if (k > freq[l]) {
            while (k > freq[++l]) {
            }
            --l;
            freq[c] = freq[l];
            freq[l] = static_cast<uint16_t>(k);

            const int i = son[c];
            prnt[i] = static_cast<int16_t>(l);
            if (i < T)
                prnt[i + 1] = static_cast<int16_t>(l);

            const int j = son[l];
            son[l] = static_cast<int16_t>(i);

            prnt[j] = static_cast<int16_t>(c);
            if (j < T)
                prnt[j + 1] = static_cast<int16_t>(c);
            son[c] = static_cast<int16_t>(j);

            c = l;
        }
        c = prnt[c];
    } while (c != 0);
}

} // namespace lzh
