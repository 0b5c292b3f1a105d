#include "game/battle/skills/SkillTemplate.h"

#include "engine/assets/Assets.h"
#include "engine/base/RecordVisitor.h"
#include "game/content/Content.h"
#include "game/content/DataFiles.h"
#include "game/content/checks/ContentReport.h"

void SkillTemplate::Fields(RecordVisitor& field) {
    field("backClip", backClip);
    field("frontClip", frontClip);
    field("fireFrame", fireFrame);
    field("endFrame", endFrame);
}

void CheckSkillTemplates(const Content& content, Assets& assets, ContentReport& report) {
    report.In(DataFiles::Skills).Each("skills", content.skills.skills, [&](auto place, const Skill& skill, int) {
        try {
            const auto look = assets.Load<SkillTemplate>(skill.prefabLink);
            assets.LoadClip(look->frontClip);
            const int frames = assets.LoadClip(look->backClip)->sequences.front().frames;
            const ContentPlace file = report.In(skill.prefabLink);
            if (file.Within("endFrame", look->endFrame, SkillTemplate::FadeFrames + 1, frames))
                file.Within("fireFrame", look->fireFrame, 0, look->FadeOutFrame());
        } catch (const std::runtime_error& error) {
            place.Report("prefabLink", error.what());
        }
    });
}
