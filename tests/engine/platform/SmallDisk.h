#pragma once

#include "engine/platform/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <cstring>
#include <fstream>

/// A folder on a disk of its own that holds no more than a given size, as a phone's nearly full storage does.
///
/// Mounting it takes the right to mount (root, as in CI). The disk is mounted where only this process sees it, so
/// that it goes away with the process, however that ends.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        if (const std::string cause = Mount(bytes); !cause.empty())
            _cannotMount = fmt::format("A small disk cannot be mounted here ({}); it takes root", cause);
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (_cannotMount.empty())
            umount2(_folder.Path().c_str(), MNT_DETACH);
    }

    /// Empty when the disk is there; otherwise why it is not, for a test to skip with.
    const std::string& CannotMount() const { return _cannotMount; }
    const std::filesystem::path& Path() const { return _folder.Path(); }

    /// Writes a file of that many bytes, or as many as fit.
    void Fill(const std::string& name, std::size_t bytes) const {
        std::ofstream(_folder.Path() / name, std::ios::binary) << std::string(bytes, '#');
    }

    /// From now on nothing on it can be written, by root neither, as on a disk that is mounted read-only.
    void MakeReadOnly() const {
        if (mount(nullptr, _folder.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            throw std::runtime_error(fmt::format("Cannot make the small disk read-only: {}", std::strerror(errno)));
    }

private:
    std::string Mount(std::size_t bytes) const {
        static const std::string ownView = [] {
            // A view of the mounts of its own: a process with threads cannot take one.
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return std::string(std::strerror(errno));
            return std::string();
        }();
        if (!ownView.empty())
            return ownView;
        if (mount("tmpfs", _folder.Path().c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) != 0)
            return std::strerror(errno);
        return {};
    }

    TemporaryFolder _folder;
    std::string _cannotMount;
};
