#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

struct sqlite3;

/// A connection to an SQLite file in which every value is a text. Whatever fails throws a `Database::Error`.
class Database {
public:
    enum class Cause {
        Other,
        /// The fault is in what the file holds, not in the disk or the permissions.
        Damage,
        /// The disk had no room for what was written.
        NoRoom,
        /// Another connection, perhaps of another program, holds the file.
        Busy,
    };
    struct Error : std::runtime_error {
        Error(const char* message, Cause why) : std::runtime_error(message), cause(why) {}

        Cause cause;
    };
    using RowReader = std::function<void(std::span<const std::string_view>)>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement. Texts may hold any bytes.
    void Run(const char* sql, std::initializer_list<std::string_view> arguments = {}, const RowReader& readRow = {});
    /// Runs a statement whose answer is one number, such as a pragma that reads a setting of the file.
    std::int64_t Number(const char* sql);
    /// Keeps all that `changes` does, or nothing of it.
    void Transaction(const std::function<void()>& changes);
    /// A file that was opened for writing turns read-only at the first statement if its header says so.
    bool IsReadOnly() const;
    /// How long a statement waits for another process to let go of the file before it fails.
    void SetBusyTimeout(std::chrono::milliseconds wait);
    /// Makes closing leave the file and its journal as they are, instead of folding the one into the other.
    void KeepJournal();

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};
