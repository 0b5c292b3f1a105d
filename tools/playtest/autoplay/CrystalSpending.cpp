/*
 * Spends crystals by asking for one wish at a time, tapping it through and asking again, until
 * there is no wish or the current one is too dear. Filling an empty card slot comes before
 * everything else, and after that the cheapest card upgrade or skill is taken. Equipping a skill
 * is a separate step, which picks among the skills already bought and may pay to unblock one.
 */
#include "tools/playtest/autoplay/CrystalSpending.h"

#include "tools/playtest/autoplay/MenuHands.h"

#include <ranges>

namespace {

using Page = MainMenuSubScreenType;

/// Best first.
constexpr std::array FavouriteCards{CardType::Damage,     CardType::HP,          CardType::AttackSpeed,
                                    CardType::CritChance, CardType::DodgeChance, CardType::WinCoinsMultiplier};
/// A skill is unblocked for at most this share of what the player has.
constexpr double MostForUnblocking = 0.5;

/// Something to have, and the taps that get it.
struct Wish {
    std::int64_t crystals = 0;
    Page page = Page::Cards;
    // Tapped in this order, all on the one page.
    std::vector<std::string> controls;
};

std::string CardControl(const CardsData& card, std::string_view control) {
    return fmt::format("Card{}/{}", card.intId, control);
}

std::string SkillControl(const Skill& skill, std::string_view control) {
    return fmt::format("SkillContainer{}/{}", skill.id, control);
}

/// The next step towards wearing one more card.
std::optional<Wish> WishForCard(const SceneInstaller& game) {
    const SaveData& save = game.sharedData.SaveData;
    const auto& slots = save.cardSlotsData;
    // The first slot without a card, bought or not. When all are filled there is no card to wish
    // for, and upgrades get their turn.
    const auto slot = std::ranges::find(slots, CardType::None, &CardSlotSaveData::cardType);
    if (slot == slots.end())
        return std::nullopt;
    for (const CardType type : FavouriteCards) {
        const CardsData& card = game.content.cards.GetCardData(type);
        const CardSaveData& state = save.cardsData[card.intId];
        // Cards that are locked or already worn are passed over, so a slot is bought only when
        // there is a card to put in it.
        if (!state.isOpened || game.sharedData.IsCardEquipped(type))
            continue;
        // Leads through up to three wishes in a row: buy the slot, buy the card, then equip it for
        // 0 crystals. Each changes the save, so the next call arrives at the following step.
        if (const auto id = slot - slots.begin(); !slot->isPurchased)
            return Wish{game.content.cards.cardSlotsData[id].purchaseCost,
                        Page::Cards,
                        {fmt::format("CardSlot{}/SlotButton", id)}};
        if (!state.isPurchased)
            return Wish{card.purchasePrice, Page::Cards, {CardControl(card, "PurchaseButton")}};
        return Wish{0, Page::Cards, {CardControl(card, "EquipButton")}};
    }
    return std::nullopt;
}

std::optional<Wish> NextWish(const MenuHands& hands) {
    const SceneInstaller& game = hands.Game();
    const SharedData& shared = game.sharedData;
    std::vector<Wish> wishes;
    if (hands.CanOpen(Page::Cards)) {
        // Returned whatever it costs. If it is too dear, `SpendCrystals` stops, and the crystals
        // are saved for it rather than spent on upgrades.
        if (auto wish = WishForCard(game))
            return wish;
        for (int id = 0; id < std::ssize(shared.SaveData.cardSlotsData); ++id) {
            const CardType type = shared.SaveData.cardSlotsData[id].cardType;
            // The upgrade takes two taps: one on the slot that holds the card, then one on the
            // upgrade button.
            if (type != CardType::None && shared.GetCardLevel(type) < game.content.cards.GetCardData(type).maxLevel)
                wishes.push_back({shared.GetUpgradeCost(type),
                                  Page::Cards,
                                  {fmt::format("CardSlot{}/SlotButton", id), "UpgradeButton"}});
        }
    }
    if (hands.CanOpen(Page::Skills))
        for (const Skill& skill : game.content.skills.skills)
            if (shared.IsSkillOpened(skill) && !shared.SaveData.skillsData[skill.id].isPurchased)
                wishes.push_back({skill.purchaseCost, Page::Skills, {SkillControl(skill, "PurchaseButton")}});
    if (wishes.empty())
        return std::nullopt;
    // Of equal prices the first listed wins, so card upgrades go before skills.
    return std::ranges::min(wishes, {}, &Wish::crystals);
}

// The block's type decides the currency: coins for one and crystals for the other. With 100 in
// hand, a cost of 50 is accepted and 51 is not. Blocks of other types are left alone.
bool IsWorthUnblocking(const SharedData& shared, const Skill& skill) {
    const BlockedSkillData block = shared.BlockOf(skill);
    switch (block.blockType) {
    case SkillBlockType::CoinsLocked: return block.unblockCost <= MostForUnblocking * shared.SaveData.coins;
    case SkillBlockType::TimeLocked: return block.unblockCost <= MostForUnblocking * shared.SaveData.crystals;
    default: return false;
    }
}

} // namespace

void SpendCrystals(MenuHands& hands) {
    const SaveData& save = hands.Game().sharedData.SaveData;
    // An unaffordable wish ends the loop without a look at cheaper ones. Among upgrades and skills
    // there are none, as the wish is already the cheapest.
    for (auto wish = NextWish(hands); wish && wish->crystals <= save.crystals; wish = NextWish(hands)) {
        // A copy to compare with, while `save` refers to the live data. If the taps change
        // nothing, the same wish would come back forever.
        const SaveData before = save;
        for (const std::string& control : wish->controls)
            hands.Use(wish->page, control);
        if (save == before)
            hands.GiveUp(fmt::format("{} did nothing", wish->controls.back()));
    }
}

void ReadySkill(MenuHands& hands) {
    const SharedData& shared = hands.Game().sharedData;
    // A skill that is already equipped is kept, even if a later one has been bought since.
    if (shared.SaveData.equippedSkillId >= 0 || !hands.CanOpen(Page::Skills))
        return;
    // Reads the save anew at each call, so it can be asked again after the page has opened.
    const auto isBlocked = [&](const Skill& skill) { return shared.SaveData.skillsData[skill.id].isBlocked; };
    const Skill* choice = nullptr;
    // Goes from the last skill to the first. An unblocked one ends the search and replaces a
    // blocked candidate: if skill 4 is worth unblocking but skill 2 is free to use, 2 is chosen.
    for (const Skill& skill : hands.Game().content.skills.skills | std::views::reverse) {
        if (!shared.IsSkillOpened(skill) || !shared.SaveData.skillsData[skill.id].isPurchased)
            continue;
        if (!isBlocked(skill)) {
            choice = &skill;
            break;
        }
        // Only the first such skill is kept, which is the latest in the list.
        if (!choice && IsWorthUnblocking(shared, skill))
            choice = &skill;
    }
    if (!choice)
        return;
    // Opening the page lifts a block whose time is up.
    hands.OpenPage(Page::Skills);
    // Asked after the page has opened, so that nothing is paid for a block that has just been
    // lifted.
    if (isBlocked(*choice))
        hands.Use(Page::Skills, SkillControl(*choice, "UnblockButton"));
    hands.Use(Page::Skills, SkillControl(*choice, "ChoseButton"));
}
