// The about window's description: the count and the kinds of content are the
// store's own, read from a store the builder wrote.
#include "tests/app/app_fixture.h"

#include "app/about/about_text.h"
#include "app/idiom_store.h"

namespace {

std::wstring Paragraph(const TStoreContents& contents)
{
    const std::wstring text = AboutDescription(contents);
    return text.substr(0, text.find(L"\r\n"));
}

} // namespace

TEST_CASE("a full store is described in the original words")
{
    TStoreContents all;
    all.Idioms = 51471;
    all.Kinds.set();
    CHECK(Paragraph(all) ==
          L"Quorlen为免费软件，共收录汉语成语51400多条，是目前收录量最多成语词典。本词典中大部分成语都做了校对，"
          L"工作量大耗费了一个多月。成语中包含有拼音、解释、出处、示例、近义词、反义词、语法、歇后语、英文、日文、"
          L"法文、德文、俄文、成语故事等解释内容。检索方便，支持拼音或汉字检索；支持模糊、精确、词首、词尾查找成语;"
          L"还提供成语接龙游戏。适用于中小学及搞写作的人使用。");
    CHECK(AboutDescription(all).ends_with(L"\r\nQuorlen之名取“足数”之意：愿本词典收词足数、释义足信，不负其名。"));
}

TEST_CASE("the count: rounded down to the hundred, never more than the store holds")
{
    const std::pair<uint64_t, std::wstring> cases[] = {
        {29408, L"共收录汉语成语29400多条，"}, {29400, L"共收录汉语成语29400条，"}, {199, L"共收录汉语成语100多条，"},
        {99, L"共收录汉语成语99条，"},         {1, L"共收录汉语成语1条，"},         {0, L"共收录汉语成语0条，"}};
    for (const auto& [idioms, expected] : cases) {
        CAPTURE(idioms);
        TStoreContents contents;
        contents.Idioms = idioms;
        CHECK(Paragraph(contents).find(expected) != std::wstring::npos);
        // no kinds, no sentence naming them
        CHECK(Paragraph(contents).find(L"成语中包含有") == std::wstring::npos);
    }
}

TEST_CASE("a small store: its count and only the kinds some entry has")
{
    IdiomEntry plain = Entry("马到成功", "mǎ dào chéng gōng");
    plain.source = plain.antonyms = "";
    IdiomEntry listed;  // as the public list gives it: idiom and reading only
    listed.idiom = "画蛇添足";
    listed.pinyin = "huà shé tiān zú";
    AppFixture app({Entry("一马当先", "yī mǎ dāng xiān", "【用法】作谓语。\n【英文】to take the lead"), plain, listed});
    // a label inside a text, not opening a part, still counts; a kind's name without its label does not
    app.Alter("update tirsel set oth = '" + G("日文、俄文；见【典故】") + "' where py2 = 'huashetianzu'");
    app.Alter("update tirsel set fanyi = '  ' where py2 = 'yimadangxian'");

    const TStoreContents contents = ReadStoreContents(TIdiomStore(app.file()));
    CHECK(contents.Idioms == 3);
    CHECK(Paragraph(contents).find(L"共收录汉语成语3条，") != std::wstring::npos);
    CHECK(Paragraph(contents).find(L"成语中包含有拼音、解释、出处、示例、近义词、语法、英文、成语故事等解释内容。") !=
          std::wstring::npos);
}

TEST_CASE("a store that cannot be read is described as holding nothing")
{
    TempDir dir;
    const TStoreContents contents = ReadStoreContents(TIdiomStore(dir.File("tirsel.edt")));
    CHECK(contents.Idioms == 0);
    CHECK(contents.Kinds.none());
}
