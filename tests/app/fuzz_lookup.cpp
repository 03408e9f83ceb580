// Fuzz target over the lookups: arbitrary bytes as the keyword of every quick
// lookup mode, as the filter box's text and as a chain seed, through the main
// window's logic on a store written once. The first byte picks what the rest
// is for. An engine error is a finding too: no keyword may break a statement.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/main_logic.h"
#include "tests/support/temp_dir.h"
#include "tools/store_builder/store_writer.h"

namespace {

IdiomEntry Entry(const char* idiom, const char* pinyin, const char* explanation, const char* other = "")
{
    IdiomEntry e;
    e.idiom = idiom;
    e.pinyin = pinyin;
    e.explanation = explanation;
    e.source = std::string("出自") + idiom;
    e.example = std::string("例：") + idiom;
    e.other = other;
    e.origin = std::string("fuzz:") + idiom;
    return e;
}

// Idioms whose chains run, readings with every kind of letter, characters
// whose trail byte is a letter, `_` or `\`, and English lines.
class TFuzzStore {
public:
    TFuzzStore() : file_(dir_.File("tirsel.edt"))
    {
        WriteStore({Entry("一马当先", "yī mǎ dāng xiān", "作战时策马冲在最前面。",
                          "【用法】作谓语。\n【英文】to take the lead; to be first"),
                    Entry("先声夺人", "xiān shēng duó rén", "先张扬声势以压倒对方。",
                          "【英文】to overawe others by a show of strength"),
                    Entry("人山人海", "rén shān rén hǎi", "形容人聚集得非常多。"),
                    Entry("海阔天空", "hǎi kuò tiān kōng", "比喻想象或说话毫无拘束。", "【英文】boundless; unrestrained"),
                    Entry("空前绝后", "kōng qián jué hòu", "以前没有过，以后也不会有。"),
                    Entry("绿水青山", "lǜ shuǐ qīng shān", "泛指美好的山河。"),
                    Entry("爱不释手", "ài bù shì shǒu", "喜爱得舍不得放手。",
                          "【英文】to love sth too much to part with it"),
                    Entry("乼乼之人", "jiǔ jiǔ zhī rén", "乼"),
                    Entry("乢乢之人", "gài gài zhī rén", "乢"),
                    Entry("乗乗之人", "chéng chéng zhī rén", "乗"),
                    Entry("不入虎穴焉得虎子", "bù rù hǔ xué yān dé hǔ zǐ", "不冒险就不能成功。",
                          "【英文】nothing ventured, nothing gained")},
                   file_);
    }
    const std::string& File() const { return file_; }

private:
    TempDir dir_;
    std::string file_;
};

class TFuzzView : public TMainView {
public:
    void ListChanged(const TListModel&) override {}
    void SetExplanationCaption(const std::string&) override {}
    void SetMemoText(const std::string& text) override { memo_ = text; }
    std::string MemoText() const override { return memo_; }
    void ShowCurrentIdiom(const std::string&, TColourRef colour) override { colour_ = colour; }
    TColourRef CurrentIdiomColour() const override { return colour_; }
    void ShowWarning(const std::string&) override {}

private:
    std::string memo_;
    TColourRef colour_ = kClRed;
};

constexpr const char* kChainLengths[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20", "30", "40", "50"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const TFuzzStore store;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    TFuzzView view;
    TIdiomStore idioms(store.File());
    idioms.SetRandomSource(std::make_shared<TRandomSource>(data[0]));
    TMainLogic logic(view, std::move(idioms));
    try {
        const unsigned what = data[0] % 10;
        if (what < 8) {
            // 7 is past the list's last entry: a mode index the window never gives
            logic.QuickLookup(text, static_cast<int>(what));
            logic.RowClicked(static_cast<uint32_t>(data[0] >> 4));
        } else if (what == 8) {
            logic.FilterChanged(text);
        } else {
            logic.StartChain(text, kChainLengths[(data[0] >> 4) % std::size(kChainLengths)]);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lookup raised: %s\n", e.what());
        std::abort();
    }
    return 0;
}
