// Where the store is found: the current folder first, then the program's
// folder; never made where it is missing.
#include "tests/app/app_fixture.h"

#include <filesystem>
#include <fstream>

#include "app/store_places.h"
#include "data/gbk.h"

namespace fs = std::filesystem;

namespace {

// Changes the process's working folder for its lifetime and restores the old one on destruction;
// copying is deleted so the restore runs once.
class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(old_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    fs::path old_;
};

// The program started in one folder, installed in another.
struct TwoFolders {
    TempDir dir;
    fs::path work = dir.path() / "work";
    fs::path program = dir.path() / "program";
    TwoFolders()
    {
        fs::create_directories(work);
        fs::create_directories(program);
    }
    // Counts the regular files anywhere under the temporary folder, so a test can prove that a
    // failed open created none.
    size_t Files() const
    {
        size_t n = 0;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            n += e.is_regular_file() ? 1 : 0;
        return n;
    }
};

std::string Utf8(const std::string& gbk) { return GbkToUtf8(gbk); }

// The two stores hold one and two rows, so the count tells which file was opened.
int CountRows(const TIdiomStore& store)
{
    return static_cast<int>(store.Select("select id from tirsel")->RowCount());
}

} // namespace

TEST_CASE("the store is looked for in the current folder, then beside the program")
{
    TwoFolders f;
    CurrentFolder here(f.work);
    // The first place is the bare file name, resolved against whatever folder is current when the
    // store is looked for.
    const auto places = StorePlaces(f.program);
    REQUIRE(places.size() == 2);
    CHECK(places[0] == fs::path("tirsel.edt"));
    CHECK(places[1] == f.program / "tirsel.edt");

    SUBCASE("only beside the program: that one is read")
    {
        WriteStore({Entry("一马当先", "yī mǎ dāng xiān")}, f.program / "tirsel.edt");
        CHECK(FindStore(places) == places[1]);
        CHECK(CountRows(TIdiomStore(places)) == 1);
        CHECK_FALSE(fs::exists(f.work / "tirsel.edt"));
    }
    SUBCASE("in both: the current folder's wins")
    {
        WriteStore({Entry("一马当先", "yī mǎ dāng xiān")}, f.program / "tirsel.edt");
        WriteStore({Entry("马到成功", "mǎ dào chéng gōng"), Entry("功成名就", "gōng chéng míng jiù")},
                   f.work / "tirsel.edt");
        CHECK(FindStore(places) == places[0]);
        CHECK(CountRows(TIdiomStore(places)) == 2);
    }
    SUBCASE("an empty file left in the current folder is passed over, and said so if nothing else is found")
    {
        // Writes a zero-byte file, which FindStore skips and the not-found message marks as 空文件.
        std::ofstream(f.work / "tirsel.edt").close();
        CHECK_FALSE(FindStore(places));
        CHECK(Utf8(StoreNotFoundMessage(places)).find("tirsel.edt（空文件）") != std::string::npos);
        WriteStore({Entry("一马当先", "yī mǎ dāng xiān")}, f.program / "tirsel.edt");
        CHECK(FindStore(places) == places[1]);
    }
    SUBCASE("nowhere: the error names the file and both places, and no file is made")
    {
        // The message is GBK, so it is converted before comparing; the places are joined with
        // CRLF, each shown through EngineFileName.
        const std::string expected = "找不到成语库文件 tirsel.edt。已查找：\r\n" + EngineFileName(f.work / "tirsel.edt") +
                                     "\r\n" + EngineFileName(f.program / "tirsel.edt");
        CHECK(Utf8(StoreNotFoundMessage(places)) == expected);
        TIdiomStore store(places);
        CHECK_THROWS_WITH_AS(store.Open(), StoreNotFoundMessage(places).c_str(), ESQLiteException);
        // The failed Open left no database file in either folder.
        CHECK(f.Files() == 0);
    }
}

TEST_CASE("a program started in its own folder looks there once")
{
    TwoFolders f;
    CurrentFolder here(f.program);
    // When the current folder is the program's folder, or no program folder is given, only the
    // bare name is tried.
    CHECK(StorePlaces(f.program) == std::vector<fs::path>{"tirsel.edt"});
    CHECK(StorePlaces({}) == std::vector<fs::path>{"tirsel.edt"});
}
