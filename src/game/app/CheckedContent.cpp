/*
 * Loads the content and checks it in two rounds that share one report, each round ending in a
 * throw if it found a mistake.
 */
#include "game/app/CheckedContent.h"

#include "engine/assets/Assets.h"
#include "game/battle/level/TemplateChecks.h"
#include "game/content/checks/ContentChecks.h"

Content LoadCheckedContent(Assets& assets, const Localization& localization) {
    Content content = Content::Load(assets.Root());
    ContentReport report;
    CheckTexts(content, localization, assets.GetFont(), report);
    CheckAddresses(content, assets, report);
    // The checks that open the files would report each missing one again.
    report.ThrowIfAny();

    CheckBattleTemplates(content, assets, report);
    CheckBattleArt(content, assets, report);
    CheckAnimations(content, assets, report);
    // Only after this throw has been passed does the caller get the content.
    report.ThrowIfAny();
    return content;
}
