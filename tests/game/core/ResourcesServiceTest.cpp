/*
 * Loads sprites with and without the flag that ties them to a level, and sees which of them
 * outlive Dispose.
 */
#include "game/core/ResourcesService.h"

#include "engine/audio/Audio.h"
#include "tests/game/CoreFixture.h"

namespace {

using ResourcesServiceTest = CoreFixture;

TEST_F(ResourcesServiceTest, DisposeLetsGoOfTheLevelsAssetsOnly) {
    Assets assets(ASSETS_DIR);
    SilentOutput output;
    Audio audio(ASSETS_DIR, output, runtime.clock, runtime.log);
    ResourcesService resources(content.links, assets, audio);

    // Just the lifetime is kept, not the picture, so the service alone holds it. The picture below
    // is held by the test, and its markup must survive.
    const auto ofTheLevel = resources.LoadSprite("art/ui/icons/coin.svg", true).Lifetime();
    const auto lasting = resources.LoadSprite("art/ui/icons/crystal.svg", false).Lifetime();
    const Picture onScreen = resources.LoadSprite("art/ui/icons/gift.svg", true);
    EXPECT_FALSE(ofTheLevel.expired());

    resources.Dispose();
    EXPECT_TRUE(ofTheLevel.expired());
    EXPECT_FALSE(lasting.expired());
    EXPECT_FALSE(onScreen.Markup().empty());
}

} // namespace
