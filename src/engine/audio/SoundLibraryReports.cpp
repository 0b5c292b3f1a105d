#include "engine/audio/SoundLibraryReports.h"

#include "engine/base/Quoted.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#if defined(__linux__)
#include <alsa/error.h>
#endif

namespace {

struct Listeners {
    std::mutex mutex;
    std::vector<SoundLibraryReports*> all;
};

/// The library's handler has no way to say whom it reports to.
Listeners& Everyone() {
    static Listeners listeners;
    return listeners;
}

#if defined(__linux__)
[[gnu::format(printf, 5, 6)]] void Tell(const char*, int, const char* function, int error, const char* format, ...) {
    std::va_list arguments, measuring;
    va_start(arguments, format);
    va_copy(measuring, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, measuring), 0), '\0');
    va_end(measuring);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);

    // The text may name a device or a file from the player's own sound setup.
    std::string report = fmt::format("The sound library, in {}: {}", PlainOrQuoted(function), Quoted(text));
    if (error)
        report += fmt::format(" ({})", snd_strerror(error));
    const std::lock_guard lock(Everyone().mutex);
    for (SoundLibraryReports* listener : Everyone().all)
        listener->Keep(report);
}
#endif

/// Without it, the library prints to standard error: without a sound card, the whole of its search for one.
void Listen([[maybe_unused]] bool listening) {
#if defined(__linux__)
    snd_lib_error_set_handler(listening ? Tell : nullptr);
#endif
}

} // namespace

SoundLibraryReports::SoundLibraryReports() {
    const std::lock_guard lock(Everyone().mutex);
    if (Everyone().all.empty())
        Listen(true);
    Everyone().all.push_back(this);
}

SoundLibraryReports::~SoundLibraryReports() {
    const std::lock_guard lock(Everyone().mutex);
    std::erase(Everyone().all, this);
    if (Everyone().all.empty())
        Listen(false);
}

void SoundLibraryReports::Keep(std::string report) {
    const std::lock_guard lock(_mutex);
    _kept.push_back(std::move(report));
}

void SoundLibraryReports::WriteTo(Log& log) {
    std::vector<std::string> kept;
    {
        const std::lock_guard lock(_mutex);
        kept.swap(_kept);
    }
    for (const std::string& report : kept)
        log.Debug("{}", report);
}
