/*
 * Builds the about text: present kinds are named in enum order, joined by the Chinese list comma,
 * and the idiom count is phrased by CountText.
 */
#include "app/about/about_text.h"

#include <cstdint>
#include <iterator>

namespace {

// The names of the kinds, in TContentKind's order.
constexpr const wchar_t* kKindNames[] = {L"拼音", L"解释",   L"出处", L"示例", L"近义词", L"反义词", L"语法",
                                         L"歇后语", L"英文", L"日文", L"法文", L"德文",   L"俄文",   L"成语故事"};
// Keeps the name table and the enum in step, so a kind added without a name fails to compile.
static_assert(std::size(kKindNames) == kContentKinds);

std::wstring CountText(uint64_t idioms)
{
    // Rounds down to whole hundreds. For example, 29437 gives 29400 and "29400多条", while 29400 and
    // 87 stay exact.
    const uint64_t hundreds = idioms / 100 * 100;
    if (hundreds == 0 || hundreds == idioms)
        return std::to_wstring(idioms) + L"条";
    return std::to_wstring(hundreds) + L"多条";
}

} // namespace

std::wstring AboutDescription(const TStoreContents& contents)
{
    std::wstring kinds;
    // The separator goes only between names, never before the first one.
    for (size_t kind = 0; kind < kContentKinds; ++kind)
        if (contents.Kinds.test(kind))
            kinds += (kinds.empty() ? L"" : L"、") + std::wstring(kKindNames[kind]);
    std::wstring text = L"Quorlen为免费软件，共收录汉语成语" + CountText(contents.Idioms) +
                        L"，是目前收录量最多成语词典。本词典中大部分成语都做了校对，工作量大耗费了一个多月。";
    if (!kinds.empty())
        text += L"成语中包含有" + kinds + L"等解释内容。";
    text += L"检索方便，支持拼音或汉字检索；支持模糊、精确、词首、词尾查找成语;还提供成语接龙游戏。"
            L"适用于中小学及搞写作的人使用。"
            L"\r\n"
            L"Quorlen之名取“足数”之意：愿本词典收词足数、释义足信，不负其名。";
    return text;
}
