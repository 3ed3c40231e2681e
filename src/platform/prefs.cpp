#include "platform/prefs.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/log.h"

namespace pavo {

namespace {

using Stored = std::variant<long long, std::string>;

// A statement prepared once per call and finalised on every path out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    void bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, long long value) { sqlite3_bind_int64(stmt_, index, value); }
    /// Runs a statement that returns no rows; true when it completed.
    bool run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(stmt, column))) : std::string();
}

} // namespace

// Every value is kept in memory as well as in the file: reads never touch the disk, and a
// store that cannot write still answers with what the program set during this run.
struct Prefs::Impl {
    std::string file;
    sqlite3* db = nullptr;
    bool writable = false;
    bool warned = false;
    std::string openError;
    std::map<std::string, Stored> values;

    ~Impl() { sqlite3_close(db); }

    void open(const std::string& folder, Access access);
    bool openFile(int flags);
    bool prepareSchema();
    void load();
    void writeFailed();
    void write(const std::string& key, const Stored& value);
    void erase(const std::string& key);
    void eraseAll();
};

bool Prefs::Impl::openFile(int flags) {
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) == SQLITE_OK) return true;
    openError = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    db = nullptr;
    return false;
}

void Prefs::Impl::open(const std::string& folder, Access access) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    file = (std::filesystem::path(folder) / "prefs.sqlite").string();
    bool opened =
        access == Access::ReadWrite && openFile(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!opened) opened = openFile(SQLITE_OPEN_READONLY);
    if (!opened || !prepareSchema()) {
        Log::error("prefs: cannot open " + file + ": " + (db ? sqlite3_errmsg(db) : openError) +
                   "; keeping preferences in memory only");
        sqlite3_close(db);
        db = nullptr;
        warned = true;
        return;
    }
    writable = sqlite3_db_readonly(db, "main") == 0;
    load();
    if (!writable) {
        Log::warning("prefs: " + file + " is read-only; changes stay in memory");
        warned = true;
    }
}

bool Prefs::Impl::prepareSchema() {
    sqlite3_busy_timeout(db, 2000);
    // A rollback journal can be read from a read-only folder and survives a killed writer;
    // FULL sync makes each write durable before the call returns.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // No declared type on "value": integers stay integers and text stays text.
    if (sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)", nullptr,
                     nullptr, nullptr) == SQLITE_OK)
        return true;
    // A read-only file that already holds the table is still usable.
    Statement probe(db, "SELECT key, value FROM prefs LIMIT 1");
    return probe.ok();
}

void Prefs::Impl::load() {
    Statement select(db, "SELECT key, value FROM prefs");
    while (select.ok() && sqlite3_step(select.get()) == SQLITE_ROW) {
        std::string key = columnText(select.get(), 0);
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER)
            values[key] = sqlite3_column_int64(select.get(), 1);
        else
            values[key] = columnText(select.get(), 1);
    }
}

void Prefs::Impl::writeFailed() {
    if (warned) return;
    warned = true;
    Log::warning("prefs: cannot write " + file + ": " + sqlite3_errmsg(db) +
                 "; changes stay in memory");
}

void Prefs::Impl::write(const std::string& key, const Stored& value) {
    values[key] = value;
    if (!db || !writable) return;
    Statement insert(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    insert.bind(1, key);
    std::visit([&](const auto& v) { insert.bind(2, v); }, value);
    if (!insert.run()) writeFailed();
}

void Prefs::Impl::erase(const std::string& key) {
    values.erase(key);
    if (!db || !writable) return;
    Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
    remove.bind(1, key);
    if (!remove.run()) writeFailed();
}

void Prefs::Impl::eraseAll() {
    values.clear();
    if (!db || !writable) return;
    Statement remove(db, "DELETE FROM prefs");
    if (!remove.run()) writeFailed();
}

Prefs::Prefs(const std::string& folder) : Prefs(folder, Access::ReadWrite) {}

Prefs::Prefs(const std::string& folder, Access access) : impl_(std::make_unique<Impl>()) {
    impl_->open(folder, access);
}

Prefs::~Prefs() = default;

int Prefs::getInt(const std::string& key, int fallback) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return fallback;
    const auto* v = std::get_if<long long>(&it->second);
    // A string under the key, or a number too large for an int, is not an int.
    if (!v || *v < INT_MIN || *v > INT_MAX) return fallback;
    return int(*v);
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return fallback;
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void Prefs::setInt(const std::string& key, int value) {
    impl_->write(key, (long long)value);
}

void Prefs::setString(const std::string& key, const std::string& value) {
    impl_->write(key, value);
}

bool Prefs::hasKey(const std::string& key) const {
    return impl_->values.count(key) != 0;
}

void Prefs::deleteKey(const std::string& key) {
    impl_->erase(key);
}

void Prefs::deleteAll() {
    impl_->eraseAll();
}

std::vector<Prefs::Entry> Prefs::all() const {
    return std::vector<Entry>(impl_->values.begin(), impl_->values.end());
}

} // namespace pavo
