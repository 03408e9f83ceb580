/*
 * Compresses a byte vector as an LZ77 stream whose symbols go through a THuffmanTree that is
 * updated after each one. TMatchTree keeps a sliding text window indexed by binary search trees
 * and finds the longest earlier match for the bytes at the lookahead position. TEncoder writes
 * each literal byte or match length as a symbol, followed for a match by its window distance.
 * LZHPack drives both, sliding the window one byte at a time so that each new position is inserted
 * and the oldest deleted. TBitWriter packs the output most significant bit first.
 */
#include "tools/skin_packer/lzh_encoder.h"

#include <memory>

#include "ui/skin/data/lzh_tables.h"

using namespace lzh;

namespace {

// Window positions run from 0 to N-1, so index N serves as the empty link in lson, rson and dad.
constexpr int NIL = N;

class TBitWriter {
public:
    explicit TBitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void Bit(int b)
    {
        // Bits fill a byte from the high end: the first bit written becomes the top bit of its
        // byte.
        acc_ = static_cast<uint8_t>((acc_ << 1) | (b & 1));
        if (++count_ == 8) {
            out_.push_back(acc_);
            acc_ = 0;
            count_ = 0;
        }
    }
    // The top len bits of a left-aligned byte.
    void Bits(unsigned leftAligned, int len)
    {
        for (int i = 0; i < len; ++i)
            Bit((leftAligned >> (7 - i)) & 1);
    }
    // Pads the last partial byte with zero bits; without it up to seven trailing bits would never
    // reach out_.
    void Flush()
    {
        while (count_ != 0)
            Bit(0);
    }

private:
    std::vector<uint8_t>& out_;
    uint8_t acc_ = 0;
    int count_ = 0;
};

// Longest-match search over the window: one binary tree per first byte.
class TMatchTree {
public:
    // text has F-1 bytes past the window so that a comparison starting near the window's end reads
    // the copies LZHPack mirrors there instead of wrapping. rson's last 256 slots, N+1 plus a byte
    // value, are the roots of the per-first-byte trees.
    TMatchTree() : text(N + F - 1, 0), lson(N + 1, NIL), rson(N + 257, NIL), dad(N + 1, NIL) {}

    void Insert(int r)
    {
        // Starting at 1 sends the first step right, since a root slot only ever has an rson child.
        int cmp = 1;
        const uint8_t* key = &text[static_cast<size_t>(r)];
        int p = N + 1 + key[0];
        rson[r] = lson[r] = NIL;
        matchLength = 0;
        for (;;) {
            if (cmp >= 0) {
                if (rson[p] != NIL) {
                    p = rson[p];
                } else {
                    rson[p] = r;
                    dad[r] = p;
                    return;
                }
            } else {
                if (lson[p] != NIL) {
                    p = lson[p];
                } else {
                    lson[p] = r;
                    dad[r] = p;
                    return;
                }
            }
            int i = 1;
            for (; i < F; ++i)
                if ((cmp = key[i] - text[static_cast<size_t>(p + i)]) != 0)
                    break;
            if (i > THRESHOLD) {
                // This is the backward distance less one: a match starting five bytes before r
                // (r=10, p=5) gives 4. Among equal lengths the nearer start wins.
                const int position = ((r - p) & (N - 1)) - 1;
                if (i > matchLength) {
                    matchPosition = position;
                    if ((matchLength = i) >= F)
                        break;
                } else if (i == matchLength && position < matchPosition) {
                    matchPosition = position;
                }
            }
        }
        // A full-length match replaces the old node, which is never needed again.
        dad[r] = dad[p];
        lson[r] = lson[p];
        rson[r] = rson[p];
        // When p has no child on a side this writes dad[NIL]; index N exists in dad, so the write
        // lands on that spare slot.
        dad[lson[p]] = r;
        dad[rson[p]] = r;
        if (rson[dad[p]] == p)
            rson[dad[p]] = r;
        else
            lson[dad[p]] = r;
        dad[p] = NIL;
    }

    void Delete(int p)
    {
        // A position not in any tree, either never inserted or already replaced by a full-length
        // match, has dad NIL and is left alone.
        if (dad[p] == NIL)
            return;
        int q;
        if (rson[p] == NIL) {
            q = lson[p];
        } else if (lson[p] == NIL) {
            q = rson[p];
        } else {
            // With two children, p is replaced by its in-order predecessor, the rightmost node of
            // its left subtree, which is first unlinked from its own place.
            q = lson[p];
            if (rson[q] != NIL) {
                do {
                    q = rson[q];
                } while (rson[q] != NIL);
                rson[dad[q]] = lson[q];
                dad[lson[q]] = dad[q];
                lson[q] = lson[p];
                dad[lson[p]] = q;
            }
            rson[q] = rson[p];
            dad[rson[p]] = q;
        }
        dad[q] = dad[p];
        if (rson[dad[p]] == p)
            rson[dad[p]] = q;
        else
            lson[dad[p]] = q;
        dad[p] = NIL;
    }

    std::vector<uint8_t> text;
    std::vector<int> lson, rson, dad;
    int matchPosition = 0;
    int matchLength = 0;
};

class TEncoder {
public:
    explicit TEncoder(std::vector<uint8_t>& out) : bits_(out) {}

    void Char(int c)
    {
        // The path from the leaf up to the root, sent root first. Codes can
        // be longer than 16 bits in a skewed tree, so no fixed-width word.
        int path[T];
        int len = 0;
        // The leaf of symbol c is node c+T, and each node's index parity is its branch bit. The
        // bits are collected from leaf to root and sent in reverse. Update runs only after they
        // are sent, so c is coded with the tree as it stood before c.
        for (int k = tree_.prnt[c + T]; k != R; k = tree_.prnt[k])
            path[len++] = k & 1;
        while (len > 0)
            bits_.Bit(path[--len]);
        tree_.Update(c);
    }
    void Position(int p)
    {
        // A position splits into an upper part, coded through p_code and p_len, and six raw low
        // bits. For example, p=200 gives upper 3 and low 8; the low part is sent as 8<<2, and Bits
        // takes that byte's top six bits, 001000.
        const int upper = p >> 6;
        bits_.Bits(p_code[static_cast<size_t>(upper)], p_len[static_cast<size_t>(upper)]);
        bits_.Bits(static_cast<unsigned>(p & 0x3F) << 2, 6);
    }
    void End() { bits_.Flush(); }

private:
    TBitWriter bits_;
    THuffmanTree tree_;
};

} // namespace

std::vector<uint8_t> LZHPack(const std::vector<uint8_t>& input)
{
    std::vector<uint8_t> out;
    // Empty input yields an empty vector, not even a padding byte.
    if (input.empty())
        return out;
    auto tree = std::make_unique<TMatchTree>();
    TEncoder encoder(out);
    std::vector<uint8_t>& text = tree->text;
    size_t next = 0;
    auto get = [&](int& c) {
        if (next >= input.size())
            return false;
        c = input[next++];
        return true;
    };

    // s is the oldest window position and r the start of the lookahead. The N-F bytes before r
    // start as spaces, so early matches can point into them, and an unpacking side has to begin
    // from the same filled window.
    int s = 0, r = N - F;
    for (int i = s; i < r; ++i)
        text[static_cast<size_t>(i)] = ' ';
    int len = 0;
    for (int c; len < F && get(c); ++len)
        text[static_cast<size_t>(r + len)] = static_cast<uint8_t>(c);
    // The F positions just before r hold only spaces; inserting them gives the first bytes
    // something to match.
    for (int i = 1; i <= F; ++i)
        tree->Insert(r - i);
    tree->Insert(r);
    do {
        // Near the end of input fewer than F bytes remain, so a match is cut back to len.
        if (tree->matchLength > len)
            tree->matchLength = len;
        if (tree->matchLength <= THRESHOLD) {
            tree->matchLength = 1;
            encoder.Char(text[static_cast<size_t>(r)]);
        } else {
            // Match lengths become symbols above the byte values: length THRESHOLD+1 is symbol
            // 256.
            encoder.Char(255 - THRESHOLD + tree->matchLength);
            encoder.Position(tree->matchPosition);
        }
        const int last = tree->matchLength;
        int i = 0;
        for (int c; i < last && get(c); ++i) {
            tree->Delete(s);
            text[static_cast<size_t>(s)] = static_cast<uint8_t>(c);
            // The first F-1 bytes are also copied past the window's end, keeping the mirror that
            // Insert compares against.
            if (s < F - 1)
                text[static_cast<size_t>(s + N)] = static_cast<uint8_t>(c);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            tree->Insert(r);
        }
        // Once input runs out, the window still slides by the rest of the match while len shrinks.
        // A position is inserted only while lookahead remains, and the outer loop stops when len
        // reaches zero.
        while (i++ < last) {
            tree->Delete(s);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            if (--len)
                tree->Insert(r);
        }
    } while (len > 0);
    encoder.End();
    return out;
}
