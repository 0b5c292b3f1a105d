#pragma once

#include <optional>
#include <string>

/// Texts kept between runs. What one frame wrote is committed together at its end, so a killed process never keeps
/// half of a change; reads see every write at once.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, std::string value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Asks for this frame's commit to reach the disk itself.
    virtual void Flush() = 0;
    /// Called by the frame loop.
    virtual void Commit() = 0;
};
