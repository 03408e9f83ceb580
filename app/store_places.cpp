/*
 * Lists where the store may be, picks the first that holds a non-empty regular file, and composes
 * the GBK error text when none does. Each filesystem query takes an error_code, so a failing query
 * counts as no match instead of throwing.
 */
#include "app/store_places.h"

#include <system_error>

#include "data/gbk.h"
#include "data/gob.h"

namespace fs = std::filesystem;

namespace {

// 找不到成语库文件
constexpr char kNotFound[] = "\xd5\xd2\xb2\xbb\xb5\xbd\xb3\xc9\xd3\xef\xbf\xe2\xce\xc4\xbc\xfe\x20";
// 。已查找：
constexpr char kLookedIn[] = "\xa1\xa3\xd2\xd1\xb2\xe9\xd5\xd2\xa3\xba";
// （空文件）
constexpr char kEmptyFile[] = "\xa3\xa8\xbf\xd5\xce\xc4\xbc\xfe\xa3\xa9";

bool IsEmptyFile(const fs::path& file)
{
    std::error_code ec;
    // file_size reports failure through ec, so !ec is tested after it.
    return fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec;
}

// A path in GBK; a character the code page lacks becomes '?', so that the
// rest of the path still reads.
std::string PathToGbk(const fs::path& path)
{
    const std::u16string text = Utf8ToUtf16(EngineFileName(path));
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A high surrogate is converted together with the unit after it, so a character outside
        // the BMP yields one '?' instead of two.
        const bool pair = i + 1 < text.size() && text[i] >= 0xD800 && text[i] < 0xDC00;
        const auto gbk = Utf16ToGbk(text.substr(i, pair ? 2 : 1));
        out += gbk ? *gbk : "?";
        i += pair ? 1 : 0;
    }
    return out;
}

} // namespace

std::vector<fs::path> StorePlaces(const fs::path& program_folder)
{
    std::vector<fs::path> places{fs::path(gob::DatabaseFileName)};
    std::error_code ec;
    // When current_path or equivalent fails, equivalent yields false and the program folder is
    // still added.
    if (!program_folder.empty() && !fs::equivalent(fs::current_path(ec), program_folder, ec))
        places.push_back(program_folder / gob::DatabaseFileName);
    return places;
}

std::optional<fs::path> FindStore(const std::vector<fs::path>& places)
{
    for (const auto& place : places) {
        std::error_code ec;
        if (fs::is_regular_file(place, ec) && fs::file_size(place, ec) > 0 && !ec)
            return place;
    }
    return std::nullopt;
}

std::string StoreNotFoundMessage(const std::vector<fs::path>& places)
{
    std::string message = kNotFound;
    // The name reported is that of the first place, whichever folder it is in.
    message += PathToGbk(places.empty() ? fs::path(gob::DatabaseFileName) : places.front().filename());
    message += kLookedIn;
    for (const auto& place : places) {
        std::error_code ec;
        const fs::path full = fs::absolute(place, ec);
        // A path that cannot be made absolute is printed as given.
        message += "\r\n" + PathToGbk(ec ? place : full.lexically_normal());
        if (IsEmptyFile(place))
            message += kEmptyFile;
    }
    return message;
}

std::string EngineFileName(const fs::path& file)
{
    const std::u8string bytes = file.u8string();
    // Copies the UTF-8 bytes unchanged into a plain string.
    return std::string(bytes.begin(), bytes.end());
}
