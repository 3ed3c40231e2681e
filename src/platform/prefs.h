#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pavo {

/// The preference store: integers and strings under string keys, kept in an SQLite file
/// in the app's data folder. Every write is durable when the call returns. When the file
/// cannot be opened the store still answers, from memory, and logs once.
class Prefs {
public:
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
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    /// Every key with its value, sorted by key.
    std::vector<Entry> all() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace pavo
