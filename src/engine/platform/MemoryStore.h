#pragma once

#include "engine/platform/KeyValueStore.h"

#include <map>

/// The store's twin for tests: it keeps its texts for as long as it lives.
class MemoryStore final : public KeyValueStore {
public:
    std::optional<std::string> Get(const std::string& key) const override {
        const auto found = _texts.find(key);
        return found == _texts.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(const std::string& key, std::string value) override { _texts[key] = std::move(value); }
    void Delete(const std::string& key) override { _texts.erase(key); }
    void DeleteAll() override { _texts.clear(); }
    void Flush() override { ++_flushCount; }
    void Commit() override {}

    int FlushCount() const { return _flushCount; }

private:
    std::map<std::string, std::string> _texts;
    int _flushCount = 0;
};
