/*
 * Keeps string pairs in an SQLite table, and turns each failing SQLite status into an Error that
 * says whether the content or its surroundings are to blame. Read depends on that difference:
 * damage ends it at once, while other trouble makes it try a less demanding way of opening. Create
 * builds a complete draft beside the target and renames it into place, whereas Write changes an
 * open file inside a transaction.
 */
#include "engine/storage/preference_file.h"

#include <filesystem>

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJOURNAL_SUFFIXES[] = {"-wal", "-shm", "-journal"};
constexpr int kBUSY_MILLISECONDS = 500;  // someone may be looking at the file with another tool

std::string ToUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        const bool isSpecial = c == '%' || c == '?' || c == '#' || (c == '/' && uri.ends_with('/'));
        uri += isSpecial ? fmt::format("%{:02X}", int{c}) : std::string(1, c);
    }
    return uri;
}

std::string Column(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, because fetching the text may convert the value and
    // change its size. Using it keeps zero bytes inside a value.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    // Marked as no damage: a failed rename says nothing about what the file holds.
    if (error) throw PreferenceFile::Error(error.message(), false);
}

void RemoveJournals(const std::string& path) {
    std::error_code ignored;
    for (const char* suffix : kJOURNAL_SUFFIXES) fs::remove(path + suffix, ignored);
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& uri, int flags) : m_Database(nullptr, sqlite3_close_v2) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &database, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is taken over before the
    // check, so that Require can read its message and it is closed when the exception leaves.
    m_Database.reset(database);
    Require(status);
    sqlite3_busy_timeout(database, kBUSY_MILLISECONDS);
}

PreferenceFile::Rows PreferenceFile::Read(const std::string& path) {
    // The usual way needs room for an index file, the second needs the right to lock, the last needs nothing.
    // Closing must not fold the journal into a file that may be damaged.
    for (const char* locking : {"PRAGMA locking_mode = NORMAL", "PRAGMA locking_mode = EXCLUSIVE"}) {
        try {
            PreferenceFile file(ToUri(path), SQLITE_OPEN_READWRITE);
            sqlite3_db_config(file.m_Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            file.Execute(locking);
            Rows rows = file.CheckAndRead();
            // The content has proved sound, so closing may fold the journal in again.
            sqlite3_db_config(file.m_Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            return rows;
        } catch (const Error& error) {
            // A full disk or a refused lock may not matter to the next way of opening, but damaged
            // content would be just as damaged there.
            if (error.isDamage) throw;
        }
    }
    // The question mark is added after ToUri, which would have escaped it into a part of the file
    // name.
    return PreferenceFile(ToUri(path) + "?immutable=1", SQLITE_OPEN_READONLY).CheckAndRead();
}

void PreferenceFile::Create(const std::string& path, const Rows& rows, bool flush) {
    const std::string draft = path + ".new";
    std::error_code ignored;
    // A draft left by an interrupted run would already hold the table, and CREATE TABLE would
    // fail.
    fs::remove(draft, ignored);
    try {
        PreferenceFile file(ToUri(draft), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // With its journal in memory the draft leaves no side files behind. Only the rows are
        // worth a flush, so syncing is off until the table exists.
        file.Execute("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
        file.Execute("CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
        if (flush) file.Execute("PRAGMA synchronous = FULL");
        file.Write(rows);
    } catch (const Error&) {
        fs::remove(draft, ignored);
        throw;
    }
    // The draft's connection was closed at the end of the try block, so its content is complete
    // before it is renamed.
    RemoveJournals(path);  // they would be replayed into the new file
    Rename(draft, path);
}

std::string PreferenceFile::SetAside(const std::string& path) {
    std::error_code ignored;
    std::string aside = path + ".damaged";
    // The names run ".damaged", ".damaged-2", ".damaged-3" and so on, so earlier damaged files are
    // kept.
    for (int number = 2; fs::exists(aside, ignored); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    Rename(path, aside);
    // The journals keep their suffix behind the new name, as in "x.db.damaged-wal", where SQLite
    // looks for them. Most often some do not exist, hence the ignored errors.
    for (const char* suffix : kJOURNAL_SUFFIXES) fs::rename(path + suffix, aside + suffix, ignored);
    return aside;
}

std::unique_ptr<PreferenceFile> PreferenceFile::Open(const std::string& path, bool flush) {
    // Without the CREATE flag a missing file is an error, not a new empty database.
    auto file = std::make_unique<PreferenceFile>(ToUri(path), SQLITE_OPEN_READWRITE);
    file->Execute(flush ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    file->Execute("PRAGMA journal_mode = WAL");
    return file;
}

void PreferenceFile::Write(const Rows& rows) {
    // Takes the write lock before any row is touched. It stands outside the try block because
    // there is nothing to roll back if it fails.
    Execute("BEGIN IMMEDIATE");
    try {
        const Statement insert = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
        for (const auto& [key, value] : rows) {
            // SQLITE_STATIC makes SQLite use the caller's memory without copying it, which works
            // because `rows` outlives the statement.
            Require(sqlite3_bind_text64(insert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
            Require(sqlite3_bind_text64(insert.get(), 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
            Step(insert);
            // A statement must be reset before new values can be bound to it.
            sqlite3_reset(insert.get());
        }
        Execute("COMMIT");
    } catch (const Error&) {
        // A full disk has usually rolled back by itself, and then this fails harmlessly.
        sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

PreferenceFile::Rows PreferenceFile::CheckAndRead() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || Column(check.get(), 0) != "ok") throw Error("its pages do not fit together", true);

    Rows rows;
    // A file cut to 0 bytes passes the check above as an empty database. Preparing this statement
    // then fails for want of the table, and Require reports damage.
    const Statement select = Prepare("SELECT key, value FROM preferences");
    while (Step(select)) rows[Column(select.get(), 0)] = Column(select.get(), 1);
    return rows;
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // A failed prepare leaves the pointer null, so there is nothing to finalize when this throws.
    Require(sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool PreferenceFile::Step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    Require(status);
    return status == SQLITE_ROW;
}

void PreferenceFile::Execute(const char* sql) {
    Require(sqlite3_exec(m_Database.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceFile::Require(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // Our statements are fixed, so a plain SQL error means that the table is gone, as in a file cut to nothing.
    const bool isDamage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(m_Database.get()), isDamage);
}

}  // namespace engine
