#pragma once
// Where the program looks for its store, and what it says when the store is
// nowhere. The current folder comes first, as the store's bare name always
// meant; then the program's own folder, so that a program started from a
// command line or from a shortcut without a working folder still finds the
// store that ships beside it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The store's name in the current folder, then in program_folder (left out
// when empty or when it is the current folder).
std::vector<std::filesystem::path> StorePlaces(const std::filesystem::path& program_folder);

// The first place holding a non-empty file. An empty file is no store: older
// builds left one wherever they were started without a store.
std::optional<std::filesystem::path> FindStore(const std::vector<std::filesystem::path>& places);

// GBK text for the error box: the missing file's name and every place looked
// at, as a full path.
std::string StoreNotFoundMessage(const std::vector<std::filesystem::path>& places);

// A path as the engine takes file names: UTF-8 bytes.
std::string EngineFileName(const std::filesystem::path& file);
