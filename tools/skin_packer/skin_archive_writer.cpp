/*
 * Builds a skin file from a folder and packs it. CollectSkinFolder gathers the one description and
 * every bitmap it names. WriteSkinArchive lays these out as a header, a name list, a size table
 * and the contents. PackSkinArchive compresses that with LZHPack behind its uncompressed size, and
 * SkinStreamBytes prefixes the package with its own length. Each stage takes the output of the one
 * before, and problems surface as ESkinPackError.
 */
#include "tools/skin_packer/skin_archive_writer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "tools/skin_packer/lzh_encoder.h"
#include "ui/skin/data/quick_ini.h"
#include "ui/skin/data/skin_reader.h"

namespace {

// Writes the low 32 bits little-endian; a value outside the uint32 range is truncated.
void PutInt32(std::vector<uint8_t>& out, int64_t value)
{
    const auto v = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                              static_cast<uint8_t>(v >> 24)};
    out.insert(out.end(), bytes, bytes + 4);
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ESkinPackError("cannot read " + path.string());
    // Reads the whole file as raw bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

std::vector<uint8_t> WriteSkinArchive(const std::vector<TSkinFileEntry>& files)
{
    if (files.size() > static_cast<size_t>(kMaxSkinFiles))
        throw ESkinPackError("a skin holds at most " + std::to_string(kMaxSkinFiles) + " files");
    std::string names;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& n = files[i].Name;
        // Names are joined by CR LF, so a name holding CR, LF or NUL, or an empty one, would split
        // or shift the list.
        if (n.empty() || n.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
            throw ESkinPackError("file name '" + n + "' cannot stand in the name list");
        if (i > 0)
            names += "\r\n";
        names += n;
    }
    std::vector<uint8_t> out;
    // The header holds four 32-bit fields: the value 70000, the byte length of the name list, the
    // file count, and zero. ExtraBlockSize is asked with that same 70000, so the two must change
    // together. Example: files "a.ini" and "b.bmp" give the 12-byte name list "a.ini\r\nb.bmp" and
    // a count of 2.
    PutInt32(out, 70000);
    PutInt32(out, static_cast<int64_t>(names.size()));
    PutInt32(out, static_cast<int64_t>(files.size()));
    PutInt32(out, 0);
    out.resize(out.size() + static_cast<size_t>(ExtraBlockSize(70000)), 0);
    out.insert(out.end(), names.begin(), names.end());
    // Sizes and then contents follow in the order of files, which is also the order of the names.
    for (const TSkinFileEntry& f : files)
        PutInt32(out, static_cast<int64_t>(f.Bytes.size()));
    for (const TSkinFileEntry& f : files)
        out.insert(out.end(), f.Bytes.begin(), f.Bytes.end());
    // The limit applies to the finished archive as a whole, not to each file.
    if (static_cast<int64_t>(out.size()) > kMaxArchiveSize)
        throw ESkinPackError("the archive is larger than a skin may be");
    return out;
}

std::vector<uint8_t> PackSkinArchive(const std::vector<uint8_t>& archive)
{
    std::vector<uint8_t> package;
    PutInt32(package, static_cast<int64_t>(archive.size()));
    const std::vector<uint8_t> stream = LZHPack(archive);
    package.insert(package.end(), stream.begin(), stream.end());
    return package;
}

std::vector<uint8_t> SkinStreamBytes(const std::vector<uint8_t>& package)
{
    std::vector<uint8_t> out;
    // This is a second length prefix, now of the compressed package, so the final stream carries
    // two lengths: this one and the uncompressed size inside.
    PutInt32(out, static_cast<int64_t>(package.size()));
    out.insert(out.end(), package.begin(), package.end());
    return out;
}

std::vector<TSkinFileEntry> CollectSkinFolder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> descriptions;
    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        // Names are lowered before any comparison, so both the description match and the present
        // set ignore ASCII case.
        const std::string name = LowerAscii(entry.path().filename().string());
        // The size check keeps a file named just ".ini" from counting as a description.
        if (name.size() > 4 && name.ends_with(".ini"))
            descriptions.push_back(entry.path());
        present.insert(name);
    }
    if (descriptions.size() != 1)
        throw ESkinPackError(folder.string() + ": a skin folder holds exactly one description (*.ini), found " +
                             std::to_string(descriptions.size()));

    std::vector<TSkinFileEntry> files;
    // The description is always the first entry, stored under its lowered name.
    files.push_back({LowerAscii(descriptions[0].filename().string()), ReadFile(descriptions[0])});
    TQuickIni ini;
    ini.LoadFromText(std::string(files[0].Bytes.begin(), files[0].Bytes.end()));

    // Every value ending in ".bmp" names a bitmap; the program takes the text
    // after the last '\' or ':' and looks it up without regard to case.
    std::set<std::string> named;
    for (const std::string& line : ini.Lines()) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value = TrimText(line.substr(eq + 1));
        // A value such as "art\Frame.bmp" or "C:Frame.bmp" reduces to "Frame.bmp" and is then
        // stored lowered, as "frame.bmp".
        const size_t sep = value.find_last_of("\\:");
        if (sep != std::string::npos)
            value = value.substr(sep + 1);
        if (value.size() > 4 && value.ends_with(".bmp"))
            named.insert(LowerAscii(value));
    }
    // named is a set, so a bitmap named by several keys is packed once, and bitmaps follow the
    // description in sorted order. Files in the folder that no value names are left out.
    for (const std::string& name : named) {
        if (!present.count(name))
            throw ESkinPackError(folder.string() + ": the description names " + name + ", which is not there");
        // The folder is scanned again to recover the file's real path, in its own case, for
        // reading.
        std::filesystem::path path;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (LowerAscii(entry.path().filename().string()) == name)
                path = entry.path();
        files.push_back({name, ReadFile(path)});
    }
    return files;
}
