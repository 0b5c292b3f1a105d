#pragma once

#include <filesystem>

/// Keeps other copies of the game out of a data folder. The system lets go of it when the process ends, however it
/// does.
class FolderLock {
public:
    /// Creates the folder if need be. Throws one line when the game cannot write in it, saying what to do, or when
    /// another copy has it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};
