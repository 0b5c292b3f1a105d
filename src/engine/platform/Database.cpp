/*
 * Wraps an SQLite connection so that statements take and give texts, and failures become
 * exceptions sorted by cause. `Number` and `Transaction` are built on `Run`, which prepares a
 * statement, binds its arguments, steps through the rows and finalizes it. Result codes go through
 * `Check`, apart from the rollback and the two settings calls.
 */
#include "engine/platform/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <vector>

namespace {

// SQLite turns numbers into text here, and a NULL into an empty view. The bytes belong to the
// statement and last only until its next step, so a row reader must copy what it keeps.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

} // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually gives a connection even when opening fails. Owning it before the check lets
    // `Check` read its message and still has it closed.
    _connection.reset(connection);
    Check(result);
    // SQLite falls back to read-only access without an error when it may not write the file.
    if (IsReadOnly())
        throw Error("the file is read-only", Cause::Other);
}

void Database::Run(const char* sql, std::initializer_list<std::string_view> arguments, const RowReader& readRow) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    // `SQLITE_STATIC` means that the texts are not copied. They only need to last until the
    // statement is finalized at the end of this call.
    for (const std::string_view text : arguments)
        Check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<std::string_view> row(sqlite3_column_count(statement));
        for (std::size_t column = 0; column < row.size(); ++column)
            row[column] = ColumnText(statement, static_cast<int>(column));
        if (readRow)
            readRow(row);
    }
    Check(result);
}

std::int64_t Database::Number(const char* sql) {
    std::int64_t number = 0;
    // Without a row, or with a text that does not start with a number, the answer stays 0.
    Run(sql, {}, [&](auto row) { std::from_chars(row[0].data(), row[0].data() + row[0].size(), number); });
    return number;
}

void Database::Transaction(const std::function<void()>& changes) {
    // Takes the write lock at once, so a busy file fails here, before `changes` has run.
    Run("BEGIN IMMEDIATE");
    try {
        changes();
        Run("COMMIT");
    } catch (...) {
        // Unchecked, because after some failures SQLite has rolled back already.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool Database::IsReadOnly() const {
    return sqlite3_db_readonly(_connection.get(), "main") == 1;
}

void Database::SetBusyTimeout(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(_connection.get(), static_cast<int>(wait.count()));
}

void Database::KeepJournal() {
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Must run before another call on the connection replaces its error message. An I/O error with
// `ENOSPC` behind it, for example, becomes `NoRoom` and has the system's text added in brackets.
void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    // The plain error is what a table with the wrong columns gives.
    const bool damage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    std::string message = sqlite3_errmsg(_connection.get());
    // A full disk would be no more than "disk I/O error".
    const int cause = result == SQLITE_IOERR ? sqlite3_system_errno(_connection.get()) : 0;
    if (cause != 0)
        message += fmt::format(" ({})", std::generic_category().message(cause));
    const bool full = result == SQLITE_FULL || cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
    const bool busy = result == SQLITE_BUSY || result == SQLITE_LOCKED;
    throw Error(message.c_str(), damage ? Cause::Damage : full ? Cause::NoRoom : busy ? Cause::Busy : Cause::Other);
}
