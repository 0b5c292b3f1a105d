/*
 * Loads the templates that the battle content links to and writes what is wrong with them to a
 * ContentReport. Each template goes through CheckTemplate, which turns a runtime error into a
 * report entry, so one broken template does not stop the checks of the others.
 * CheckBattleTemplates looks at values, names and the presence of files, while CheckBattleArt
 * loads pictures and clips to see that the pieces are there. The TemplateChecker carries the clip
 * of the hit effects from the effect checks to the unit checks, so the order of the loops matters.
 */
#include "game/battle/level/TemplateChecks.h"

#include "engine/assets/Assets.h"
#include "game/battle/attacks/Bullet.h"
#include "game/battle/characters/CharacterTemplate.h"
#include "game/battle/level/LevelTemplates.h"
#include "game/battle/skills/SkillTemplate.h"
#include "game/battle/vfx/EffectTemplate.h"
#include "game/content/Content.h"

#include <fmt/format.h>

namespace {

/// Runs `check(place, template)` on a template that reads, and reports whatever is thrown.
template <class T, class Check>
void CheckTemplate(Assets& assets, ContentReport& report, const std::string& address, Check check) {
    const ContentPlace place = report.In(address);
    // The load and the check share one try block, so an error thrown by either ends this
    // template's check and becomes one entry. Exceptions that are not runtime errors pass through
    // to the caller.
    try {
        check(place, *assets.Load<T>(address));
    } catch (const std::runtime_error& error) {
        std::string_view problem = error.what();
        // The place was made from the same address, so a leading copy of it is cut from the
        // message. For the address "a/b", the text "a/b: bad" loses 3 + 2 characters and "bad" is
        // reported.
        if (problem.starts_with(address + ": "))
            problem.remove_prefix(address.size() + 2);
        place.Report("", problem);
    }
}

/// Calls `checkBase` and `checkBackground` with the templates of every stage.
void CheckStages(const Content& content, Assets& assets, ContentReport& report, auto checkBase, auto checkBackground) {
    // A link that several stages share is checked again for each of them.
    for (const LevelTimeLine& timeLine : content.timeLines.timeLines) {
        for (const LevelStage& stage : timeLine.stages) {
            CheckTemplate<BaseTemplate>(assets, report, stage.levelBaseBuildingPrefabLink, checkBase);
            CheckTemplate<BackgroundTemplate>(assets, report, stage.levelBackgroundPrefabLink, checkBackground);
        }
    }
}

// Keeps references to the assets and the report, so both must outlive it. Use one checker for the
// whole run, because it remembers the hit clip between calls.
class TemplateChecker {
public:
    TemplateChecker(Assets& assets, ContentReport& report) : _assets(assets), _report(report) {}

    // Asks whether the file exists without loading it, so a file that is there but does not read
    // goes unnoticed here.
    void CheckFile(const ContentPlace& place, std::string_view field, const std::string& address) const {
        place.Require(_assets.Exists(address), field, fmt::format("there is no file \"{}\"", address));
    }

    void CheckLevel(const std::string& address) const {
        CheckTemplate<LevelTemplate>(_assets, _report, address, [&](auto place, const LevelTemplate& level) {
            const ContentPlace clouds = place.Field("clouds");
            clouds.NotNegative("startRandomClouds", level.clouds.startRandomClouds);
            clouds.Positive("speedClouds", level.clouds.speedClouds);
            place.Field("bases").Positive("destroyEffectDuration", level.bases.destroyEffectDuration);
            CheckParticles(place, "bases.destroyParticles", level.bases.destroyParticles);
        });
    }

    /// The effects come first, as they bring the names of the hits.
    void CheckEffect(const VFXResourceLink& link) {
        CheckTemplate<EffectTemplate>(_assets, _report, link.assetLink, [&](auto place, const EffectTemplate& look) {
            CheckParticles(place, "particles", look.particles);
            if (!look.sprite.empty())
                CheckFile(place, "sprite", look.sprite);
            if (link.type == VFXType::HitEffect) {
                // The clip is loaded, and not just looked for, because its sequence names are
                // needed later by CheckUnit. A further hit effect would replace it.
                _hits = _assets.LoadClip(look.clip);
                CheckHitNames(place, "upperEffectNames", look.upperEffectNames);
            } else if (link.type == VFXType::DeathEffect || !look.clip.empty()) {
                // A death effect must have a clip, so its address is looked up even when empty.
                // Other effects in this branch get here only if they name one.
                CheckFile(place, "clip", look.clip);
            }
            if (link.type == VFXType::DeathEffect) {
                // The ids are positions in this clip's list of sequences, so the clip must be
                // loaded to know how many there are.
                const ClipHandle remains = _assets.LoadClip(look.clip);
                CheckSequenceIds(place, "playerEffectsIds", look.playerEffectsIds, *remains);
                CheckSequenceIds(place, "enemiesEffectsIds", look.enemiesEffectsIds, *remains);
            }
        });
    }

    // Must run after CheckEffect has loaded the hit clip, or the names here are compared with
    // nothing. The bounds for the low health follow the unit's own health: with 100 health, the
    // value has to lie between 20 and 25.
    void CheckUnit(const Character& unit) const {
        CheckTemplate<CharacterTemplate>(_assets, _report, unit.viewPrefabReference, [&](auto place, auto& look) {
            place.Positive("height", look.height);
            // The warning comes in the last quarter of the health, and not much later.
            place.Within("lowHealthValue", look.lowHealthValue, unit.health / 5, unit.health / 4);
            CheckHitNames(place, "hitLightEffectName", {look.hitLightEffectName});
            CheckHitNames(place, "hitEffectNames", look.hitEffectNames);
        });
        // A unit without a bullet link has no shot to check.
        if (unit.bulletPrefabReference.empty())
            return;
        CheckTemplate<BulletTemplate>(_assets, _report, unit.bulletPrefabReference, [&](auto place, auto& look) {
            CheckFile(place, "sprite", look.sprite);
            CheckHitNames(place, "hitEffectNames", look.hitEffectNames);
        });
    }

private:
    static void CheckSequenceIds(const ContentPlace& place, std::string_view field, const std::vector<int>& ids,
                                 const Clip& clip) {
        place.NotEmpty(field, ids);
        // Subtracting 1.0 turns the unsigned size into a double, so an empty clip gives an upper
        // bound of -1, which no id can meet, instead of wrapping round to a huge number. With 4
        // sequences the ids run from 0 to 3.
        place.Each(field, ids, [&](auto item, int id, int) { item.Within("", id, 0, clip.sequences.size() - 1.0); });
    }

    void CheckParticles(const ContentPlace& place, std::string_view field,
                        const std::vector<ParticleSettings>& emitters) const {
        place.Each(field, emitters, [&](const ContentPlace& item, const ParticleSettings& emitter, int) {
            // Caught here and not in CheckTemplate, so that the entry names the emitter and the
            // remaining emitters are still checked. Within one emitter, the first picture that
            // fails ends the loop.
            try {
                for (const std::string& picture : emitter.pictures)
                    _assets.LoadPicture(picture);
            } catch (const AssetError& error) {
                item.Report("pictures", error.what());
            }
        });
    }

    void CheckHitNames(const ContentPlace& place, std::string_view field, const std::vector<std::string>& names) const {
        // While no hit clip has been loaded there is nothing to compare with, and the names pass
        // without an entry.
        for (const std::string& name : names)
            if (_hits && !_hits->Find(name))
                place.Report(field, fmt::format("there is no hit effect \"{}\"", name));
    }

    Assets& _assets;
    ContentReport& _report;
    // Null until CheckEffect meets a hit effect.
    ClipHandle _hits;
};

} // namespace

void CheckBattleTemplates(const Content& content, Assets& assets, ContentReport& report) {
    TemplateChecker checker(assets, report);
    for (const std::string& address : content.links.levelsLinks)
        checker.CheckLevel(address);
    for (const VFXResourceLink& link : content.links.effectsData)
        checker.CheckEffect(link);
    for (const auto& units : content.characters.Authored())
        for (const Character& unit : units)
            checker.CheckUnit(unit);
    for (const Skill& skill : content.skills.skills) {
        CheckTemplate<SkillTemplate>(assets, report, skill.prefabLink,
                                     [&](const ContentPlace& place, const SkillTemplate& look) {
                                         checker.CheckFile(place, "backClip", look.backClip);
                                         checker.CheckFile(place, "frontClip", look.frontClip);
                                         // SkillViewBase waits from the fire frame to the fade-out
                                         // frame, and this range keeps that wait from being
                                         // negative. With an `endFrame` of 61 the fade-out starts
                                         // at 61 - 1 - 10 = 50, so the skill may fire from frame 0
                                         // to 50.
                                         place.Within("fireFrame", look.fireFrame, 0, look.FadeOutFrame());
                                     });
    }
    CheckStages(
        content, assets, report,
        [&](const ContentPlace& place, const BaseTemplate& base) {
            checker.CheckFile(place, "art", base.art);
            place.Positive("height", base.height);
        },
        [&](const ContentPlace& place, const BackgroundTemplate& background) {
            checker.CheckFile(place, "art", background.art);
            checker.CheckFile(place, "clouds", background.clouds);
        });
}

void CheckBattleArt(const Content& content, Assets& assets, ContentReport& report) {
    for (const Skill& skill : content.skills.skills) {
        CheckTemplate<SkillTemplate>(
            assets, report, skill.prefabLink, [&](const ContentPlace& place, const SkillTemplate& look) {
                // Both clips are held to the same `endFrame`, as the two layers play together, so
                // the shorter first sequence sets the limit.
                for (const std::string& clip : {look.backClip, look.frontClip})
                    place.Within("endFrame", look.endFrame, 0, assets.LoadClip(clip)->sequences.front().frames);
            });
    }
    CheckStages(
        content, assets, report,
        [&](const ContentPlace&, const BaseTemplate& base) {
            // The pictures themselves are not used: loading them is the test. The loop runs inside
            // CheckTemplate's try block, so the first runtime error ends the check of this base.
            for (const char* piece : {"#shadow", "#back", "#front", "#rubble"})
                assets.LoadPicture(base.art + piece);
        },
        [&](const ContentPlace&, const BackgroundTemplate& background) {
            for (int i = 0; i < BackgroundTemplate::CloudPictures; ++i)
                assets.LoadPicture(background.CloudAddress(i));
        });
}
