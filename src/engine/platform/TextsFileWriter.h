#pragma once

#include "engine/platform/TextsFile.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

/// Writes and removes a file of texts on a thread of its own, so that the caller never waits for the disk.
///
/// What is asked is done in the order asked, except that a request not yet begun gives way to the next: each leaves
/// the file whole, so the file skips straight to the latest texts. Destroying the writer first does what was asked.
class TextsFileWriter {
public:
    explicit TextsFileWriter(std::filesystem::path file) : _file(std::move(file)) {}
    TextsFileWriter(const TextsFileWriter&) = delete;

    /// Returns at once.
    void Write(KeptTexts kept) { Ask(std::move(kept)); }
    /// Returns at once.
    void Remove() { Ask(std::nullopt); }
    /// Waits until all that was asked is done, and answers why the last of it failed, if it did.
    std::optional<std::string> Finish();
    /// Why the file could not be written or removed, told once for each run of failures unless `Finish` told it.
    /// Never waits.
    std::optional<std::string> NewFailure();

private:
    /// The texts to write, or none to remove the file.
    using Request = std::optional<KeptTexts>;

    void Ask(Request request);
    void Work(std::stop_token stop);

    const std::filesystem::path _file;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::optional<Request> _waiting;
    bool _working = false;
    /// Of the last request that was done.
    std::optional<std::string> _failure;
    bool _failureTold = false;
    /// Started by the first request. Last, so that it ends before what it uses.
    std::jthread _thread;
};
