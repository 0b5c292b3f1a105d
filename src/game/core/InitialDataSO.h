#pragma once

#include "game/core/SaveData.h"

#include <filesystem>

struct Content;

/// The save of a new game. Its `version` is the one that older saves are migrated to.
struct InitialDataSO {
    SaveData initData;

    void Fields(RecordVisitor& field);

    /// Throws a `std::runtime_error` that names the file and the field if the save does not fit the catalogues.
    static InitialDataSO Load(const std::filesystem::path& assetsFolder, const Content& content);
};
