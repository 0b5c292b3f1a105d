/*
 * Gives each sound a number of its own, grouped by use and not by value, so one group can hold
 * several separate ranges. `CheckSounds` wants exactly one row in `SoundsDataSO` for each key but
 * `None`, so a new key needs a row there as well as a number that no other key has.
 */
#pragma once

#include "engine/base/Enum.h"

/// Every sound, as a key into `SoundsDataSO`.
enum class SoundType {
    // General
    None = -1,
    UiClick = 1,
    CloseButtonClick = 2,
    BottomMenuClick = 3,
    SkillEquip = 4,
    BuyClick = 5,
    BlockedButtonClick = 6,
    CoinDrop = 7,
    Victory = 8,
    Defeat = 9,
    BattleBegin = 10,
    SFX_Destribution = 500,
    EnemySpawn = 11,

    // Unit hits and shots
    sfx_battle_hit_hands = 12,
    sfx_battle_drop = 13,
    sfx_battle_hit_stone = 14,
    sfx_battle_hit_club = 15,
    sfx_battle_hit_hands2 = 16,
    sfx_battle_hit_bow = 17,
    sfx_battle_drop_1 = 18,
    sfx_battle_hit_club_1 = 19,
    sfx_battle_hit_sword = 20,
    sfx_battle_hit_bow_1 = 21,
    sfx_battle_drop_crossbow = 22,
    sfx_battle_hit_spear = 23,
    sfx_battle_hit_hands_1 = 24,
    sfx_battle_hit_rifle = 25,
    sfx_battle_hit_grenade = 26,
    sfx_battle_drop_2 = 27,
    sfx_battle_hit_hands2_1 = 28,
    sfx_battle_hit_rocket = 29,
    sfx_battle_drop_rocket = 30,
    sfx_battle_hit_blaster = 31,
    sfx_battle_hit_mech = 32,
    // The numbers jump from 32 to 43 because 33 to 42 belong to the ambience and the music below.
    sfx_battle_hit_blaster2 = 43,
    sfx_battle_hit_blaster3 = 44,
    sfx_battle_drop_shot_deaf = 50,
    sfx_battle_hit_bite_bug = 51,
    sfx_battle_hit_bite_bug2 = 52,
    sfx_battle_hit_bite = 53,
    sfx_battle_hit_blaster_bio = 54,
    sfx_battle_hit_boom_fire = 55,
    sfx_battle_hit_catapult = 56,
    sfx_battle_hit_chainsaw = 57,
    sfx_battle_hit_knife = 58,
    sfx_battle_hit_spit_dragon = 59,
    sfx_battle_hit_spit = 60,
    sfx_battle_hit_spit2 = 61,
    sfx_battle_drop_fire = 62,
    sfx_battle_hit_electric = 63,
    sfx_battle_hit_electric2 = 64,
    sfx_battle_hit_fire = 65,
    sfx_battle_hit_water = 66,

    // Stage ambience
    EnvironmentStage1 = 33,
    EnvironmentStage2 = 34,
    EnvironmentStage3 = 35,
    EnvironmentStage4 = 36,
    EnvironmentStage5 = 37,
    EnvironmentStage6 = 38,
    // The run above ends at 38 and cannot go on from there, as 39 is `Music1`.
    envi_level_bg_time2 = 339,
    envi_level_bg_time3 = 340,
    envi_level_bg_time4_stage2 = 341,
    envi_level_bg_time4_stage4 = 342,
    envi_level_bg_time4_stage5 = 343,
    envi_level_bg_time4_stage6 = 344,

    // Background music, numbered in a row for the random pick
    Music1 = 39,
    // The row has no room after `Music4`: 43 is `sfx_battle_hit_blaster2`, so a fifth track would
    // need the whole row moved to a free range.
    Music2 = 40,
    Music3 = 41,
    Music4 = 42,

    // Skills
    Shaman = 45,
    Arrows = 46,
    Fab = 47,
    Smoke = 48,
    Potion = 49,
    sfx_skil_t2_s3 = 250,
    sfx_skil_t2_s5 = 251,
    sfx_skil_t3_s3 = 252,
    sfx_skil_t4_s2 = 253,
};

// The ends are the values of `None` and `SFX_Destribution`, so a key above 500 needs the upper one
// raised with it.
template <>
inline constexpr EnumBounds BoundsOf<SoundType>{-1, 500};
