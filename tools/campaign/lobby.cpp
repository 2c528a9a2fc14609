/*
 * Reads the game's data to decide what a player would do in the lobby, and carries it out through
 * Hand. VisitLobby makes the stops in a fixed order, as later ones use what earlier ones bring in.
 * Claims and purchases wait for a window or for a change in that data, so that the next decision
 * rests on the new state.
 */
#include "campaign/lobby.h"

#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "campaign/hand.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/notifications.h"
#include "lobby/quest/hunt_step.h"

namespace campaign {

using namespace game;
using namespace game::Constants;

namespace {

const DataManager& Player() {
    return DataManager::Instance();
}

bool HasSubQuestReward() {
    const auto quest = Player().GetCurrentSubData();
    return quest && Player().GetTotalKillCount() >= quest->TOTAL_KILL_COUNT;
}

bool HasHuntReward(const Row<QuestMainData>& hunt) {
    return IsMainQuestClaimable(*hunt);
}

void TakeReward(Hand& hand, std::string_view handler) {
    hand.TapUntil(handler, Hand::IsOpen<UIObtainItem>);
    hand.Close<UIObtainItem>();
}

void ClaimHunts(Hand& hand) {
    constexpr auto kCLAIM = "UIQuestSlot.OnTouch";
    // `row` is the button's index, so it also counts hunts with nothing to claim: if the first and
    // third are claimable, the taps go to 0 and 2.
    for (int row = 0; const Row<QuestMainData>& hunt : Player().GetQuestMainDatas()) {
        if (HasHuntReward(hunt)) {
            hand.GetDriver().ScrollTo(kCLAIM, row);
            hand.TapUntil(
                kCLAIM, [&] { return !HasHuntReward(hunt); }, row);
        }
        ++row;
    }
}

// The sum over all talents, which rises whichever of them a roll has raised.
int CountTalentLevels() {
    int levels = 0;
    for (const auto& talent : Player().GetUserData().TALENT) levels += talent->LEVEL;
    return levels;
}

bool CanRollTalent() {
    const auto canGrow = [](const auto& talent) { return Player().GetTalentLevel(talent->INDEX) < talent->MAX_LEVEL; };
    // Gems alone are not enough: with every talent full, RollTalents would wait for a rise that
    // cannot come.
    return Player().HasItem(kITEM_GEM, kVALUE_TALENT_LEVEL_UP_PRICE) &&
           std::ranges::any_of(InGameManager::Instance().GetTalentList(), canGrow);
}

/// The button, in the hero's skill tree, of the strongest skill that can still grow, or else of the newest such buff.
std::optional<int> ChooseSkill(int hero) {
    const InGameManager& rules = InGameManager::Instance();
    const auto skills = rules.GetHeroEquipSkill(hero);
    // The last equipped skill counts as the strongest, and its place in the list is its button. At
    // least one must be equipped.
    if (Player().GetSkillLevel(hero, skills.back()->INDEX) < skills.back()->MAX_LEVEL) return skills.size() - 1;

    std::optional<int> choice;
    // The buffs' buttons follow those of the active skills: after 3 active skills they are 3, 4,
    // 5. Locked and full buffs take up a number too. A later match replaces an earlier one, so if
    // 3 and 4 can grow, 4 is chosen.
    auto button = static_cast<int>(rules.GetActiveSkillList(hero).size());
    for (const auto& buff : rules.GetBuffSkillList(hero)) {
        const bool isUnlocked = Player().GetHeroLevel(hero) >= buff->NEED_LEVEL;
        if (isUnlocked && Player().GetBuffLevel(hero, buff->INDEX) < buff->MAX_LEVEL) choice = button;
        ++button;
    }
    return choice;
}

}  // namespace

std::vector<int> ListHeroes() {
    std::vector<int> heroes;
    for (const auto& hero : engine::kMEMBERS_OF<kHERO>) {
        if (hero.value != kHERO::Yellow || Player().IsUseYellowUnlock()) heroes.push_back(static_cast<int>(hero.value));
    }
    return heroes;
}

void VisitLobby(Hand& hand, kSTYLE style) {
    const bool upgrades = style != kSTYLE::NeverUpgrades;
    ClaimQuests(hand);

    hand.Tap("UILobbyButton.OnTouchRelic");
    // Chests come before wearing, so that a new relic can be chosen, and wearing before levelling,
    // which looks only at worn relics. Relics thus have first call on the gold that LevelHeroes
    // spends too.
    OpenChests(hand);
    WearBestRelics(hand);
    if (upgrades) LevelWornRelics(hand);
    hand.Inspect();

    if (upgrades) {
        hand.Tap("UILobbyButton.OnTouchTalent");
        RollTalents(hand);
        hand.Inspect();

        hand.Tap("UILobbyButton.OnTouchUpgrade");
        LevelHeroes(hand);
        SpendSkillPoints(hand);
        hand.Inspect();
    }
    hand.Tap("UILobbyButton.OnTouchChapter");
    hand.Inspect();
}

void ClaimQuests(Hand& hand) {
    if (!HasSubQuestReward() && std::ranges::none_of(Player().GetQuestMainDatas(), HasHuntReward)) return;

    hand.Tap("UIChapter.OnTouchQuest");
    hand.GetDriver().Wait(1);
    while (HasSubQuestReward()) TakeReward(hand, "UIQuest.OnTouchReward");
    ClaimHunts(hand);
    // Owning the relic is the sign that this reward has been taken.
    if (Player().IsCompleteAllMainQuest() && !Player().HasItem(kRELIC_EVIL_BOSS, 1)) {
        hand.GetDriver().ScrollTo("UIQuest.OnTouchFreeDragon");
        TakeReward(hand, "UIQuest.OnTouchFreeDragon");
    }
    hand.Inspect();
    hand.Close<UIQuest>();
}

void RollTalents(Hand& hand) {
    while (CanRollTalent()) {
        const int before = CountTalentLevels();
        hand.Tap("UITalent.OnTouch");
        // Until the roll has landed, CanRollTalent would judge by the old levels.
        hand.Until([&] { return CountTalentLevels() > before; }, "the roulette");
    }
}

void LevelHeroes(Hand& hand) {
    const InGameManager& rules = InGameManager::Instance();
    for (;;) {
        // The lowest level goes first, and on a tie the hero listed first: 5, 4, 4 becomes 5, 5, 4
        // and then 5, 5, 5. Levelling stops once that hero is full or too dear, even if another
        // could still rise.
        const int hero = std::ranges::min(ListHeroes(), {}, [](int each) { return Player().GetHeroLevel(each); });
        const int level = Player().GetHeroLevel(hero);
        if (level >= rules.GetHeroMaxLevel(hero)) return;
        if (!Player().HasItem(kITEM_GOLD, rules.GetHeroUpgradePrice(hero, level))) return;
        hand.TapUntil(
            "UIUpgradeSlot.OnTouchUpgrade", [&] { return Player().GetHeroLevel(hero) > level; }, hero - 1);
    }
}

void SpendSkillPoints(Hand& hand) {
    for (const int hero : ListHeroes()) {
        if (!Player().HasHeroSP(hero)) continue;

        hand.TapUntil("UIUpgradeSlot.OnTouchShowSkill", Hand::IsOpen<UIUpgradeSkillTree>, hero - 1);
        hand.GetDriver().Wait(1);
        // Chosen afresh after each purchase, which may have filled a skill. Points can be left
        // over, when no skill or buff can grow.
        for (std::optional<int> choice; Player().HasHeroSP(hero) && (choice = ChooseSkill(hero));) {
            const int points = Player().GetHeroSP(hero);
            hand.Tap("UIUpgradeSkillSlot.OnTouch", choice);
            // The tap before only picks the skill; falling points show that the upgrade was
            // bought.
            hand.TapUntil("UIUpgradeSkillTree.OnTouchUpgrade", [&] { return Player().GetHeroSP(hero) < points; });
        }
        hand.Inspect();
        hand.Close<UIUpgradeSkillTree>();
    }
}

}  // namespace campaign
