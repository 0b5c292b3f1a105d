#pragma once

// Small operations on the lists of a save, which may be incomplete while it is migrated or repaired.

#include "game/core/SaveData.h"

#include <algorithm>

/// The first record with that key, or null.
template <class List, class Item, class Key>
auto* FindRecord(List& list, Key Item::*key, Key value) {
    const auto found = std::ranges::find(list, value, key);
    return found == list.end() ? nullptr : &*found;
}

/// Appends each record of `source` whose key the list lacks.
template <class Item, class Key>
void AddMissingRecords(std::vector<Item>& list, const std::vector<Item>& source, Key Item::*key) {
    for (const Item& item : source)
        if (!FindRecord(list, key, item.*key))
            list.push_back(item);
}

/// Appends the records of `source` that lie past the list's end.
template <class Item>
void AddMissingRecords(std::vector<Item>& list, const std::vector<Item>& source) {
    if (list.size() < source.size())
        list.insert(list.end(), source.begin() + std::ssize(list), source.end());
}

inline void OpenAllTabs(SaveData& save) {
    for (auto& tab : save.bottomMainButtonsData)
        tab.isOpened = true;
    for (auto& tab : save.bottomSubButtonsData)
        tab.isOpened = true;
}
