#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pavo {

/// The preference store: integers and strings under string keys, kept in an SQLite file
/// in the app's data folder. Every write is durable when the call returns. When the file
/// cannot be opened or written the store still answers, from memory, and logs once; what
/// stays in memory only is written again with the next transaction and when the store
/// closes.
class Prefs {
public:
    class Transaction;
    /// Test hook, asked before each statement that would change the file, with its number
    /// counted from 1 since the hook was set; true makes that statement fail as on a full
    /// disk. A hook may also end the process there, as a kill would.
    using WriteFault = std::function<bool(int statement)>;

    using Entry = std::pair<std::string, std::variant<long long, std::string>>;

    /// How the store file is opened: a read-only store answers reads from the file and
    /// keeps its writes in memory.
    enum class Access { ReadWrite, ReadOnly };

    /// Opens (or creates) the store file "prefs.sqlite" in `folder`, creating the folder;
    /// falls back to reading only when the folder cannot be written.
    explicit Prefs(const std::string& folder);
    /// Opens the store file in `folder` with the given access.
    Prefs(const std::string& folder, Access access);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int getInt(const std::string& key, int fallback = 0) const;
    /// A counter: the integer under `key` held within 0..`most`, 0 when absent or not an
    /// integer. A damaged store may hold any number; a count past `most` would overflow
    /// when the next event adds one to it.
    int getCount(const std::string& key, int most) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    /// Every key with its value, sorted by key.
    std::vector<Entry> all() const;

    /// Whether what the store answers for `key` (its value or its absence) is in the file:
    /// false for a change that could not be written and stays in memory only.
    bool isStored(const std::string& key) const;
    /// Whether any change stays in memory only.
    bool hasUnsavedChanges() const;
    /// Writes every change that stays in memory only, in one transaction; a store that fell
    /// back to reading tries to open its file for writing again. True when nothing is left
    /// in memory only.
    bool retry();
    /// Sets (or, with an empty hook, clears) the test hook on this store's writes.
    void setWriteFault(WriteFault fault);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Writes that reach the file together or not at all: begun by the constructor, made
/// durable by `commit`, undone (in the file and in memory) when it ends without a commit.
/// The changes that stayed in memory only from earlier writes go with it. Transactions on
/// one store do not overlap; one begun inside another joins it.
class Prefs::Transaction {
public:
    /// Begins a transaction on `prefs`, which must outlive it.
    explicit Transaction(Prefs& prefs);
    /// Undoes every change made since the constructor unless `commit` was called.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// What becomes of the changes that could not reach the file.
    enum class Unwritten {
        Keep, ///< they stay in memory only, and later transactions write them again
        Undo, ///< memory goes back to what it held before the transaction
    };

    /// Makes the writes durable; false, with a log line, when they could not reach the file,
    /// and the changes are then kept or undone as `unwritten` says.
    bool commit(Unwritten unwritten = Unwritten::Keep);

private:
    Prefs& prefs_;
    bool outer_ = false;
    bool done_ = false;
};

} // namespace pavo
