#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One SQLite file with the table `preferences(key, value)`. Every operation throws `Error` when it fails.
class PreferenceFile {
public:
    using Rows = std::map<std::string, std::string, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& what, bool damaged) : runtime_error(what), isDamage(damaged) {}
        bool isDamage;  // the file's content is at fault, and not the disk that it lies on
    };

    /// Checks the whole file and gives its rows. Works on a full or read-only disk too.
    static Rows Read(const std::string& path);

    /// Puts a new file with these rows at `path`, all at once or not at all.
    static void Create(const std::string& path, const Rows& rows, bool flush);

    /// Renames the file and its journals to a name that is not in use yet, and returns that name.
    static std::string SetAside(const std::string& path);

    /// Opens an existing file for writing. With `flush`, a write waits for the disk.
    static std::unique_ptr<PreferenceFile> Open(const std::string& path, bool flush);

    /// Adds or replaces the rows in one transaction.
    void Write(const Rows& rows);

    PreferenceFile(const std::string& uri, int flags);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Rows CheckAndRead();
    Statement Prepare(const char* sql);
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Require(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
};

}  // namespace engine
