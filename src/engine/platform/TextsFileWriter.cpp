/*
 * Passes requests to one worker thread through a slot for a single request, guarded by `_mutex`.
 * `Ask` overwrites the slot and wakes the worker, which empties it, works on the disk with the
 * mutex released, then records the outcome and wakes `Finish`.
 */
#include "engine/platform/TextsFileWriter.h"

#include <utility>

std::optional<std::string> TextsFileWriter::Finish() {
    std::unique_lock lock(_mutex);
    // An empty slot is not enough, since the worker empties it before it starts on the request.
    _changed.wait(lock, [this] { return !_waiting && !_working; });
    _failureTold = true;
    return _failure;
}

std::optional<std::string> TextsFileWriter::NewFailure() {
    const std::lock_guard lock(_mutex);
    if (!_failure || std::exchange(_failureTold, true))
        return std::nullopt;
    return _failure;
}

void TextsFileWriter::Ask(Request request) {
    {
        const std::lock_guard lock(_mutex);
        _waiting = std::move(request);
    }
    _changed.notify_all();
    if (!_thread.joinable())
        _thread = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void TextsFileWriter::Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // Once asked to stop, it still does what is waiting.
    while (_changed.wait(lock, stop, [this] { return _waiting.has_value(); })) {
        const Request request = std::move(*_waiting);
        _waiting.reset();
        _working = true;
        lock.unlock();
        std::optional<std::string> failure;
        try {
            if (request)
                WriteTextsFile(_file, *request);
            else
                RemoveTextsFile(_file);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        _working = false;
        // Only the first failure after a success is news: a second in a row leaves `_failureTold`
        // as it was.
        if (failure && !_failure)
            _failureTold = false;
        _failure = std::move(failure);
        _changed.notify_all();
    }
}
