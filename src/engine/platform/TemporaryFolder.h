#pragma once

#include <cstdlib>
#include <filesystem>

/// A new, empty folder that is removed with all it holds when this object is. It is made in the folder that a test
/// runner names in TEST_TMPDIR, else in TMPDIR, else in /tmp, and its name is unlike any other's.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = Parent() / "epochlane-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "Cannot make the folder " + pattern);
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    static std::filesystem::path Parent() {
        const char* testFolder = std::getenv("TEST_TMPDIR");
        return testFolder && *testFolder ? testFolder : std::filesystem::temp_directory_path();
    }

    std::filesystem::path _path;
};
