#pragma once

#include "game/content/AnalyticsDataSO.h"
#include "game/content/CardsDataSO.h"
#include "game/content/CharactersDataSO.h"
#include "game/content/DailyRewardDataSO.h"
#include "game/content/HintsDataSO.h"
#include "game/content/LevelTimeLinesDataSO.h"
#include "game/content/ResourcesLinksDataSO.h"
#include "game/content/ShopDataSO.h"
#include "game/content/SkillsDataSO.h"
#include "game/content/SoundsDataSO.h"
#include "game/content/TutorialDataSO.h"

#include <filesystem>

/// Every catalogue of the game, as authored in `assets/data`. The save of a new game is apart, in `InitialDataSO`.
struct Content {
    CharactersDataSO characters;
    LevelTimeLinesDataSO timeLines;
    SkillsDataSO skills;
    CardsDataSO cards;
    ShopDataSO shop;
    DailyRewardDataSO dailyRewards;
    TutorialDataSO tutorial;
    HintsDataSO hints;
    SoundsDataSO sounds;
    AnalyticsDataSO analytics;
    ResourcesLinksDataSO links;

    /// Reads the catalogues and checks their ids and numbers; `LoadCheckedContent` checks what they refer to as well.
    /// Throws a `std::runtime_error` that names the file and the field.
    static Content Load(const std::filesystem::path& assetsFolder);
};
