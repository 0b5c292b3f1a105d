#include "engine/platform/FolderLock.h"

#include "engine/base/Quoted.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

/// What a player can do about a folder that the game cannot use, whatever the reason.
[[noreturn]] void Refuse(std::string_view what, const std::filesystem::path& folder, const std::error_code& error) {
    throw std::runtime_error(fmt::format("Cannot {} the data folder {} ({}). Name another with --data-dir", what,
                                         PlainOrQuoted(folder.string()), error.message()));
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Refuse("make", folder, error);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        Refuse("open", folder, LastError());
    // The store and its log are made beside each other, and would fail each in its own words.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        error = LastError();
        close(_descriptor);
        Refuse("write in", folder, error);
    }

    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format("Another copy of the game is already running on the data folder {}",
                                             PlainOrQuoted(folder.string())));
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}
