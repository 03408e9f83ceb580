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

namespace sqlite_text {

inline void SetResult(sqlite3_context* context, std::string_view text)
{
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

template <typename T>
void SetResult(sqlite3_context* context, const std::optional<T>& text)
{
    if (text)
        SetResult(context, *text);
}

template <auto F>
void Call(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    const auto text = SQLiteValueBytes(argv[0]);
    if (!text) {
        sqlite3_result_error_nomem(context);
        return;
    }
    SetResult(context, F(*text));
}

} // namespace sqlite_text

// name(text) on a connection, F reading the argument's stored bytes: NULL for
// NULL, and NULL where F gives no value.
template <auto F>
void RegisterTextFunction(sqlite3* db, const char* name)
{
    sqlite3_create_function(db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlite_text::Call<F>, nullptr,
                            nullptr);
}
