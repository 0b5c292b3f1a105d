#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

/// While it lives, what the sound library reports of itself on any thread is kept here, rather than printed, until the
/// main thread passes it to the log at debug level. The library has one handler for the whole process, so each of
/// these hears every report.
class SoundLibraryReports {
public:
    SoundLibraryReports();
    ~SoundLibraryReports();
    SoundLibraryReports(const SoundLibraryReports&) = delete;
    SoundLibraryReports& operator=(const SoundLibraryReports&) = delete;

    /// On any thread.
    void Keep(std::string report);
    /// On the main thread: writes what was kept since the last time.
    void WriteTo(Log& log);

private:
    std::mutex _mutex;
    std::vector<std::string> _kept;
};
