#include "engine/platform/FolderLock.h"

#include "engine/base/Quoted.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_descriptor < 0)
            error.assign(errno, std::generic_category());
    }
    if (error)
        throw std::runtime_error(
            fmt::format("Cannot use the data folder {}: {}", PlainOrQuoted(folder.string()), error.message()));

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
