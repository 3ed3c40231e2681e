#pragma once

#include <filesystem>

#include <string>
#include <vector>

#include "support/json.h"
#include "support/temp_dir.h"

namespace pavo::test {

/// The result of running the program once.
struct ProgramRun {
    int status = -1;
    std::string output; ///< stdout and stderr together
};

/// Runs the built program with `args` (no shell: each argument is passed as it is),
/// with a private home so that nothing is written outside the test's folders.
ProgramRun runProgram(const std::vector<std::string>& args, const TempDir& home);

/// As above, with the environment changed by `env`: "NAME=value" sets a variable, "NAME"
/// alone removes it; these win over the private home's variables too.
ProgramRun runProgram(const std::vector<std::string>& args, const TempDir& home,
                      const std::vector<std::string>& env);

/// Runs the program headless on `script` (written to a file in `dir`), with the data
/// folder in `dir/data`, then `extra` arguments; reads the dump written at the end.
struct HeadlessRun {
    ProgramRun run;
    std::optional<Json> dump;
};
HeadlessRun runHeadless(const TempDir& dir, const std::string& script,
                        const std::vector<std::string>& extra = {});

/// The dump a script's `dump FILE` wrote, or an empty value when it cannot be read.
Json dumpAt(const std::filesystem::path& file);

/// A number as a script line writes it (shortest form: "2.5", "-7.9").
std::string num(double v);

/// A quick tap at world point X Y, as script lines: a press and its release.
std::string tap(double x, double y);

/// Runs `script` headless in a folder of its own and returns the dump, failing the test
/// (and returning an empty value) when the run fails or writes none.
Json dumpOfRun(const std::string& script, const std::vector<std::string>& extra = {});

} // namespace pavo::test
