#include "platform/files/prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "platform/engine/log.h"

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
// store that cannot write still answers with what the program set during this run. The
// keys whose value in memory the file does not hold are remembered, and every transaction
// writes them again, so that a disk freed meanwhile gets them.
struct Prefs::Impl {
    struct State {
        std::map<std::string, Stored> values;
        std::set<std::string> unsaved;
        bool wipeUnsaved = false;
    };

    std::string file;
    sqlite3* db = nullptr;
    Access access = Access::ReadWrite;
    bool loaded = false; // the file was read: memory started from it
    bool writable = false;
    bool warned = false;
    std::string openError;
    std::string faultError;
    std::map<std::string, Stored> values;
    std::set<std::string> unsaved; // keys whose value (or absence) the file does not hold
    bool wipeUnsaved = false;      // a "delete everything" that did not reach the file
    WriteFault fault;
    int statements = 0;
    bool inTransaction = false;
    bool transactionFailed = false;
    State before;
    std::set<std::string> touched;
    bool touchedWipe = false;

    ~Impl() { sqlite3_close(db); }

    void open(const std::string& folder, Access access);
    bool openFile(int flags);
    bool prepareSchema();
    void load();
    bool canWrite() const { return db && writable; }
    bool allowed();
    bool exec(const char* sql);
    bool storeKey(const std::string& key);
    bool writeUnsaved();
    void reopenForWriting();
    std::string error() const;
    void writeFailed();
    void written();
    void change(const std::string& key);
    void write(const std::string& key, const Stored& value);
    void erase(const std::string& key);
    void eraseAll();
    void begin();
    bool commit(bool keep);
    void rollback();
};

namespace {

void configure(sqlite3* db) {
    sqlite3_busy_timeout(db, 2000);
    // A rollback journal can be read from a read-only folder and survives a killed writer;
    // FULL sync makes each write durable before the call returns.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
}

} // namespace

bool Prefs::Impl::openFile(int flags) {
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) == SQLITE_OK) return true;
    openError = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    db = nullptr;
    return false;
}

void Prefs::Impl::open(const std::string& folder, Access how) {
    access = how;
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
    loaded = true;
    if (!writable) {
        Log::warning("prefs: " + file + " is read-only; changes stay in memory");
        warned = true;
    }
}

bool Prefs::Impl::prepareSchema() {
    configure(db);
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

bool Prefs::Impl::allowed() {
    if (!fault || !fault(++statements)) return true;
    faultError = "database or disk is full";
    return false;
}

bool Prefs::Impl::exec(const char* sql) {
    return allowed() && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Puts the value that memory holds for `key`, or its absence, into the file.
bool Prefs::Impl::storeKey(const std::string& key) {
    if (!canWrite() || !allowed()) return false;
    auto it = values.find(key);
    if (it == values.end()) {
        Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
        remove.bind(1, key);
        return remove.run();
    }
    Statement insert(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    insert.bind(1, key);
    std::visit([&](const auto& v) { insert.bind(2, v); }, it->second);
    return insert.run();
}

// What stayed in memory only goes first into a transaction; after a "delete everything"
// that did not reach the file, the file gets memory whole.
bool Prefs::Impl::writeUnsaved() {
    if (wipeUnsaved && !exec("DELETE FROM prefs")) return false;
    std::set<std::string> keys = unsaved;
    if (wipeUnsaved)
        for (const auto& entry : values)
            keys.insert(entry.first);
    for (const std::string& key : keys)
        if (!storeKey(key)) return false;
    return true;
}

// A store that fell back to reading because its file could not be written tries again;
// one that never read its file stays in memory, as writing it now would overwrite values
// this run never saw.
void Prefs::Impl::reopenForWriting() {
    if (canWrite() || !loaded || access != Access::ReadWrite) return;
    sqlite3* rw = nullptr;
    if (sqlite3_open_v2(file.c_str(), &rw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_db_readonly(rw, "main") == 0) {
        configure(rw);
        sqlite3_close(db);
        db = rw;
        writable = true;
        return;
    }
    sqlite3_close(rw);
}

std::string Prefs::Impl::error() const {
    if (!faultError.empty()) return faultError;
    if (!db) return "not open";
    return writable ? sqlite3_errmsg(db) : "read-only";
}

void Prefs::Impl::writeFailed() {
    if (warned) return;
    warned = true;
    Log::warning("prefs: cannot write " + file + ": " + error() + "; changes stay in memory");
}

// Everything kept in memory only reached the file: a later failure is worth a line again.
void Prefs::Impl::written() {
    faultError.clear();
    if (!unsaved.empty() || wipeUnsaved || !warned || !canWrite()) return;
    warned = false;
    Log::info("prefs: the changes kept in memory are written to " + file);
}

// Memory already holds the change to `key`; the file gets it now, or with the transaction
// under way.
void Prefs::Impl::change(const std::string& key) {
    unsaved.insert(key);
    if (inTransaction) {
        touched.insert(key);
        if (!transactionFailed && !storeKey(key)) transactionFailed = true;
        return;
    }
    if (!storeKey(key)) {
        writeFailed();
        return;
    }
    unsaved.erase(key);
    written();
}

void Prefs::Impl::write(const std::string& key, const Stored& value) {
    values[key] = value;
    change(key);
}

void Prefs::Impl::erase(const std::string& key) {
    values.erase(key);
    change(key);
}

void Prefs::Impl::eraseAll() {
    values.clear();
    unsaved.clear();
    wipeUnsaved = true;
    if (inTransaction) {
        touchedWipe = true;
        if (!transactionFailed && !exec("DELETE FROM prefs")) transactionFailed = true;
        return;
    }
    if (!canWrite() || !exec("DELETE FROM prefs")) {
        writeFailed();
        return;
    }
    wipeUnsaved = false;
    written();
}

void Prefs::Impl::begin() {
    before = {values, unsaved, wipeUnsaved};
    touched.clear();
    touchedWipe = false;
    inTransaction = true;
    reopenForWriting();
    transactionFailed = !(canWrite() && exec("BEGIN IMMEDIATE") && writeUnsaved());
}

bool Prefs::Impl::commit(bool keep) {
    inTransaction = false;
    if (!transactionFailed && exec("COMMIT")) {
        unsaved.clear();
        wipeUnsaved = false;
        written();
        return true;
    }
    writeFailed();
    if (!keep) {
        rollback();
        return false;
    }
    if (db && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // Memory keeps the changes; the file has none of them.
    unsaved.insert(touched.begin(), touched.end());
    if (touchedWipe) wipeUnsaved = true;
    return false;
}

void Prefs::Impl::rollback() {
    inTransaction = false;
    if (db && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    values = std::move(before.values);
    unsaved = std::move(before.unsaved);
    wipeUnsaved = before.wipeUnsaved;
}

Prefs::Prefs(const std::string& folder) : Prefs(folder, Access::ReadWrite) {}

Prefs::Prefs(const std::string& folder, Access access) : impl_(std::make_unique<Impl>()) {
    impl_->open(folder, access);
}

// What stayed in memory is tried once more as the program quits.
Prefs::~Prefs() {
    if (!hasUnsavedChanges() || !impl_->loaded || impl_->access != Access::ReadWrite) return;
    if (!retry()) Log::warning("prefs: changes that could not be written are lost");
}

int Prefs::getInt(const std::string& key, int fallback) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return fallback;
    const auto* v = std::get_if<long long>(&it->second);
    // A string under the key, or a number too large for an int, is not an int.
    if (!v || *v < INT_MIN || *v > INT_MAX) return fallback;
    return int(*v);
}

int Prefs::getCount(const std::string& key, int most) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return 0;
    const auto* v = std::get_if<long long>(&it->second);
    if (!v) return 0;
    return int(std::clamp<long long>(*v, 0, std::max(most, 0)));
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

bool Prefs::isStored(const std::string& key) const {
    if (impl_->unsaved.count(key)) return false;
    // After a "delete everything" kept in memory the file may still hold any absent key.
    return !impl_->wipeUnsaved || impl_->values.count(key) != 0;
}

bool Prefs::hasUnsavedChanges() const {
    return !impl_->unsaved.empty() || impl_->wipeUnsaved;
}

bool Prefs::retry() {
    Transaction t(*this);
    return t.commit();
}

void Prefs::setWriteFault(WriteFault fault) {
    impl_->fault = std::move(fault);
    impl_->statements = 0;
    impl_->faultError.clear();
}

Prefs::Transaction::Transaction(Prefs& prefs) : prefs_(prefs) {
    outer_ = !prefs_.impl_->inTransaction;
    if (outer_) prefs_.impl_->begin();
}

Prefs::Transaction::~Transaction() {
    if (outer_ && !done_) prefs_.impl_->rollback();
}

bool Prefs::Transaction::commit(Unwritten unwritten) {
    if (done_) return false;
    // A transaction begun inside another is made durable with it.
    done_ = true;
    if (!outer_) return !prefs_.impl_->transactionFailed;
    return prefs_.impl_->commit(unwritten == Unwritten::Keep);
}

} // namespace pavo
