#pragma once
// The engine's C interface (with the key extension) and the English sentence
// for each of its result codes.
#include <sqlite3.h>
#include <optional>
#include <string>
#include <string_view>

std::string SQLiteErrorText(int code);

// A function argument's stored bytes (GBK here), unconverted; nothing when the
// engine ran out of memory making them.
std::optional<std::string_view> SQLiteValueBytes(sqlite3_value* value);
