#pragma once

#include <string>

namespace pavo {

/// The folder `<base>/pavo` the desktop expects an app's files in: `base` is `xdgHome` (an
/// XDG_DATA_HOME or XDG_CACHE_HOME value) when absolute, else `<home>/<fallback>`
/// (".local/share", ".cache"); empty when neither is usable.
std::string xdgAppFolder(const std::string& xdgHome, const std::string& home,
                         const std::string& fallback);

/// Where earlier versions kept the data folder: `<base>/Pavo/Pavo`, with `base` as in
/// `xdgAppFolder`; empty when it cannot be known.
std::string oldDataFolder(const std::string& xdgHome, const std::string& home);

/// Moves what an earlier version left in `oldFolder` into `folder`, unless `folder` holds a
/// preference store already; every entry is moved (renamed, or copied then removed), an
/// entry whose name `folder` already has is left where it is. The emptied old folder and
/// its emptied parent go. True when something was moved; each outcome logs one line.
bool moveOldDataFolder(const std::string& oldFolder, const std::string& folder);

/// The app's data folder: `dataDir` when given (the --data-dir option), else the XDG one
/// from the environment; "pavo-data" in the working folder, with a log line the first time,
/// when the environment names no home.
std::string appDataFolder(const std::string& dataDir);

/// Moves the folder an earlier version left, where the environment puts it, into
/// `folder` as `moveOldDataFolder` does; false when there was none to move.
bool moveEarlierDataFolder(const std::string& folder);

} // namespace pavo
