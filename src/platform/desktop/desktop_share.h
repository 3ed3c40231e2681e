#pragma once

#include <optional>
#include <string>

#include "platform/engine/main_thread_queue.h"
#include "platform/engine/services.h"

namespace pavo {

/// The file's address as a desktop hands it between programs: "file://" and the absolute
/// path, every byte but letters, digits, "-._~" and "/" percent-encoded (so that spaces,
/// quotes and commas cannot split or end it wherever it is written).
std::string fileUri(const std::string& absolutePath);

/// The program `name` as found in the folders of `searchPath` (":"-separated, as PATH):
/// the first executable regular file of that name. Empty and relative folders are skipped,
/// so that where the app was started never decides which program runs.
std::optional<std::string> findProgram(const std::string& name, const std::string& searchPath);

/// The desktop's share sheet offers the file to a real program, tried in turn until one
/// takes it:
/// 1. the e-mail composer, with the picture attached and the subject and text filled
///    (`xdg-email`, from xdg-utils);
/// 2. the file manager, showing the file (its D-Bus ShowItems, through `dbus-send` or
///    else `gdbus`);
/// 3. the file's folder opened by `xdg-open`.
/// A program counts as having taken the file when it ends with status 0. Programs are
/// started with an argument vector (no shell ever reads the subject or the text) and
/// waited for on a helper thread, so the main loop never blocks; the outcome comes back
/// through the main-thread queue.
class DesktopShareSheet : public ShareSheet {
public:
    /// App names reported with the outcome.
    static constexpr const char* kEmail = "xdg-email";
    static constexpr const char* kFileManager = "file manager";
    static constexpr const char* kOpener = "xdg-open";

    /// Outcomes go to `queue` (the sheet and its helpers may outlive it: late ones are then
    /// dropped). Programs are looked for in `searchPath`, or in PATH at each share when it
    /// is empty. A program still running after `patience` seconds (a composer that stays
    /// until its window closes) is reported as NotDetermined; it is still waited for.
    explicit DesktopShareSheet(MainThreadQueue& queue, std::string searchPath = {},
                               double patience = 10);
    /// Starts offering `file` and returns at once; `done` runs at the start of a later
    /// frame. A file that is not an absolute path to an existing file is NotShared.
    void share(const std::string& file, const std::string& subject, const std::string& text,
               Done done) override;
    /// As `share`, the composer also given `to` after its other arguments when it is a plain
    /// e-mail address (`isPlainEmailAddress`); any other address is dropped with a warning,
    /// and the composer opens unaddressed.
    void email(const std::string& file, const std::string& subject, const std::string& text,
               const std::string& to, Done done) override;

private:
    void offer(const std::string& file, const std::string& subject, const std::string& text,
               const std::string& to, Done done);

    MainThreadQueue::Poster queue_;
    std::string searchPath_;
    double patience_;
};

} // namespace pavo
