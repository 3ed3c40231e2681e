#pragma once

#include <filesystem>

#include <string>
#include <utility>
#include <vector>

#include "support/json.h"
#include "support/temp_dir.h"

namespace pavo::test {

/// The folder of the program under test; the video decoder module lies beside it.
std::string programDir();

/// The result of running the program once.
struct ProgramRun {
    int status = -1;        ///< the exit status, or 128 + the signal that ended it
    bool signalled = false; ///< a signal ended it
    std::string output;     ///< stdout and stderr together
};

/// Runs the built program with `args` (no shell: each argument is passed as it is),
/// with a private home so that nothing is written outside the test's folders, and the
/// environment changed by `env`: "NAME=value" sets a variable, "NAME" alone removes it;
/// these win over the private home's variables too.
ProgramRun runProgram(const std::vector<std::string>& args, const TempDir& home,
                      const std::vector<std::string>& env = {});

/// The program started as `runProgram` starts it, and not waited for yet.
struct StartedProgram {
    int pid = -1;       ///< -1 when it could not start
    std::string output; ///< the file its stdout and stderr go to
};
StartedProgram startProgram(const std::vector<std::string>& args, const TempDir& home,
                            const std::vector<std::string>& env = {});
/// Waits for a started program to end.
ProgramRun waitProgram(const StartedProgram& started);

/// A started program for a test that ends it itself; killed when it goes out of scope.
class RunningProgram {
public:
    RunningProgram(const std::vector<std::string>& args, const TempDir& home);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    /// Whether it has ended by itself (or never started); its status is then kept.
    bool ended();
    /// Ends it at once with SIGKILL, unless it has ended; returns its status as
    /// `runProgram` gives it (128 + 9 for the kill).
    int kill();

private:
    int pid_ = 0;
    int status_ = -1;
};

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

/// A press and a release on the middle of a button's press area (its object's place plus
/// its BoxCollider's offset, as `dump` shows them), then half a second for the button to act.
std::string presse(const Json& dump, const std::string& chemin);

/// A press at X0 Y0, a slow drag to X1 Y1 (six steps, 3 frames a step, so that it is no
/// tap) and a release unless `relache` is false (the pointer stays down there), as script
/// lines; no wait after.
std::string glisse(double x0, double y0, double x1, double y1, bool relache = true);

/// Where the next press takes a shape from the palette: the lowest one of its column above
/// the hat and shown, as the dump places it; y is 1e9 when the palette shows none.
std::pair<double, double> formeDuBas(const Json& dump);

/// The device-service calls a dump lists under `service` ("ShareSheet.email", ...), in order.
std::vector<const Json*> serviceCalls(const Json& dump, const std::string& service);

/// The arguments of one of those calls, as text.
std::vector<std::string> argsOf(const Json& call);

/// Runs `script` headless in a folder of its own and returns the dump, failing the test
/// (and returning an empty value) when the run fails or writes none.
Json dumpOfRun(const std::string& script, const std::vector<std::string>& extra = {});

} // namespace pavo::test
