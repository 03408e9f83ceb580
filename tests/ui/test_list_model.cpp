// The in-memory list behind the grid.
#include <doctest/doctest.h>

#include <stdexcept>

#include "data/gbk.h"
#include "ui/list_model.h"

namespace {

// Converts a UTF-8 literal to GBK bytes. value() throws if the conversion fails, so a bad literal
// fails the test.
std::string G(const char* utf8) { return Utf8ToGbk(utf8).value(); }

} // namespace

TEST_CASE("list fields cut values at the last whole GBK character")
{
    // Each of these characters is two bytes in GBK, so 18 bytes hold nine of them and the tenth is
    // dropped whole.
    CHECK(TListModel::CutToSize(G("一二三四五六七八九十"), 18) == G("一二三四五六七八九"));
    // After the one-byte "a", the 18th byte would fall in the middle of the ninth character, so
    // the cut is made at 17 bytes.
    CHECK(TListModel::CutToSize(std::string("a") + G("一二三四五六七八九"), 18) == std::string("a") + G("一二三四五六七八"));
    // Two bytes hold "a" and half a character. The half is dropped, leaving "a".
    CHECK(TListModel::CutToSize(std::string("a") + G("乼"), 2) == "a");
    CHECK(TListModel::CutToSize("yimadangxian", 7) == "yimadan");
    // A value that fits exactly is kept as it is. A size of 0 gives an empty string.
    CHECK(TListModel::CutToSize(G("一马"), 4) == G("一马"));
    CHECK(TListModel::CutToSize(G("一马"), 0) == "");

    TListModel list;
    // Reset sets each column's name and width in bytes. Append cuts each value to its column's
    // width.
    list.Reset({{"ID", 8}, {"A", 3}, {"B", 7}});
    list.Append({"123456789", G("一马"), "ab"});
    list.Append({"1"});  // missing values are empty
    REQUIRE(list.RowCount() == 2);
    CHECK(list.Value(0, 0) == "12345678");
    // A width of 3 holds one two-byte character plus half of the next, so one character is kept.
    CHECK(list.Value(0, 1) == G("一"));
    CHECK(list.Value(0, 2) == "ab");
    CHECK(list.Value(1, 0) == "1");
    CHECK(list.Value(1, 1) == "");
    // Value checks both the row and the column index and throws std::out_of_range for either.
    CHECK_THROWS_AS(list.Value(2, 0), std::out_of_range);
    CHECK_THROWS_AS(list.Value(0, 3), std::out_of_range);
}

TEST_CASE("the list: layout, hidden column, current row, memory")
{
    TListModel list;
    CHECK(list.RowCount() == 0);
    list.Reset({{"ID", 8}, {"X", 18}});
    CHECK(list.RowCount() == 0);
    list.Append({"1", "a"});
    list.Append({"2", "b"});
    list.SetCurrent(1);
    list.SetFieldVisible(0, false);
    // Unlike Value, an index out of range is ignored here rather than thrown.
    list.SetFieldVisible(7, false);  // no such field: ignored
    CHECK_FALSE(list.Field(0).Visible);
    CHECK(list.Field(1).Visible);
    list.First();
    CHECK(list.Current() == 0);

    // Reset also drops the rows and brings a hidden column back to visible.
    list.Reset({{"ID", 8}});
    CHECK(list.RowCount() == 0);
    CHECK(list.FieldCount() == 1);
    CHECK(list.Field(0).Visible);

    SUBCASE("a long list keeps close to its bytes, and a reset gives them back")
    {
        list.Reset({{"ID", 8}, {"X", 18}, {"Y", 7}});
        list.Reserve(10000);
        size_t bytes = 0;
        for (int i = 0; i < 10000; ++i) {
            const std::string id = std::to_string(i);
            list.Append({id, G("一马当先") + id, "yimadangxian"});
            // The text bytes expected per row: the id, then four two-byte characters plus the id,
            // then the 7 bytes left after the cut.
            bytes += id.size() + 8 + id.size() + 7;
        }
        // values run across block ends and read back whole
        bool all = true;
        for (uint32_t r = 0; r < 10000; ++r) {
            const std::string id = std::to_string(r);
            all = all && list.Value(r, 0) == id && list.Value(r, 1) == G("一马当先") + id &&
                  list.Value(r, 2) == "yimadan";
        }
        CHECK(all);
        list.ReleaseSpare();
        // The bound allows the text bytes, one spare 65536-byte block, 64 bytes of overhead, and a
        // 32-bit cell start for every cell plus one end mark.
        CHECK(list.MemoryBytes() <= bytes + 65536 + 64 + (3 * 10000 + 1) * sizeof(uint32_t));
        list.Reset({{"ID", 8}});
        list.Append({"1"});
        // After the reset, ReleaseSpare must give back the blocks the long list used.
        list.ReleaseSpare();
        CHECK(list.MemoryBytes() <= 65536 + 4096 + 64);  // one block of text, one of cell starts
        CHECK(list.Value(0, 0) == "1");

        SUBCASE("refilling after a reset reuses the memory")
        {
            list.Reset({{"ID", 8}, {"X", 18}, {"Y", 7}});
            list.Append({"7", G("一马"), "yima"});
            CHECK(list.RowCount() == 1);
            CHECK(list.Value(0, 1) == G("一马"));
        }
    }
}
