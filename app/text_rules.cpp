/*
 * Text helpers over GBK byte strings: trimming, telling single-byte text from Chinese, taking the
 * last character, and reducing a keyword to the form the pinyin columns are matched against.
 */
#include "app/text_rules.h"

#include "data/gbk.h"
#include "data/pinyin_initials.h"

std::string Trim(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    // Every byte up to 0x20, control bytes included, counts as blank; GBK lead bytes are above
    // 0x80 and are never trimmed.
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return text.substr(first, last - first);
}

bool IsSingleByteText(const std::string& text)
{
    // "yi" gives two units from two bytes, but a two-byte character gives one unit, so any Chinese
    // character makes the lengths differ.
    return GbkToUtf16(text).size() == text.size();
}

std::string LastCharacter(const std::string& text)
{
    const std::u16string wide = GbkToUtf16(text);
    if (wide.empty())
        return {};
    // A byte that is no GBK character came back as U+FFFD, which has no GBK form.
    return Utf16ToGbk(wide.substr(wide.size() - 1)).value_or(std::string());
}

std::string PinyinKeyword(const std::string& keyword)
{
    std::string key;
    key.reserve(keyword.size());
    for (size_t pos = 0; pos < keyword.size();) {
        const size_t size = GbkCharSize(keyword, pos);
        const char c = keyword[pos];
        const char letter = PinyinLetter(keyword, pos, size);
        pos += size;
        // "lu:" becomes "lv".
        if (letter == 'u' && size == 1 && pos < keyword.size() && keyword[pos] == ':') {
            key += 'v';
            ++pos;
        } else if (letter) {
            key += letter;
        } else if (size == 2) {
            key.append(keyword, pos - 2, 2);
        } else if (c != ' ' && c != '\t' && c != '\'' && c != '-' && (c < '1' || c > '5')) {
            key += c;
        }
    }
    // A keyword that reduces to nothing, such as "3 5", is used unchanged.
    return key.empty() ? keyword : key;
}
