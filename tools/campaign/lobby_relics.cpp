/*
 * Handles the relic part of the lobby visit: opening chests, handing out the best relics and
 * levelling those worn. ChooseRelics ranks what the player owns, and both the chests and the
 * wearing depend on it. Nothing is remembered between the stops: each reads the player's data
 * again, so they can be called on their own.
 */
#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "campaign/hand.h"
#include "campaign/lobby.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/notifications.h"
#include "lobby/relic/ui_relic_item_slot.h"

namespace campaign {

using namespace game;
using namespace game::Constants;

namespace {

constexpr auto kRELIC_CARD = "UIRelicItemSlot.OnTouch";

struct Chest {
    ChestInfoData::kGRADE grade;
    int button;
    int keyPrice;
};
// OpenChests relies on this order, which runs against that of the buttons.
constexpr Chest kCHESTS_BEST_FIRST[] = {{ChestInfoData::kGRADE::Legend, 2, kVALUE_PIECE_NEED_TO_CHANGE_TO_LEGEND_KEY_1},
                                        {ChestInfoData::kGRADE::Unique, 1, kVALUE_PIECE_NEED_TO_CHANGE_TO_UNIQUE_KEY_1},
                                        {ChestInfoData::kGRADE::Basic, 0, kVALUE_PIECE_NEED_TO_CHANGE_TO_NORMAL_KEY_1}};

const DataManager& Player() {
    return DataManager::Instance();
}

void BuyKey(Hand& hand, const Chest& chest) {
    hand.TapUntil("UIRelicChest.OnTouchPlus", Hand::IsOpen<UIChangeToKey>, chest.button);
    hand.Inspect();
    // The exchange closes the window, which is how the purchase is noticed.
    hand.TapUntil("UIChangeToKey.OnTouchChangeX1", [] { return !Hand::IsOpen<UIChangeToKey>(); });
}

void Open(Hand& hand, const Chest& chest) {
    hand.Tap("UIRelicChest.OnTouchOpenChest", chest.button);
    hand.Until(Hand::IsOpen<UIObtainMultiItem>, "the chest's opening");
    hand.GetDriver().Wait(1);
    hand.Inspect();
    hand.Close<UIObtainMultiItem>();
}

/// As many as there are heroes, by grade and then by the copies found. The dragon's egg need not be worn.
std::vector<int> ChooseRelics() {
    Rows<ItemData> owned = Player().GetRelicDatas();
    std::erase_if(owned, [](const auto& relic) { return relic->ITEM_CODE == kRELIC_EVIL_BOSS; });
    // Compares grade, then level, then quantity: grade 3, level 2 with 1 copy beats grade 3, level
    // 1 with 9. The stable sort keeps equals in the order of the data, so that ties fall the same
    // way while that order lasts.
    std::ranges::stable_sort(owned, std::greater{}, [](const auto& relic) {
        const int code = relic->ITEM_CODE;
        return std::tuple(InGameManager::Instance().GetRelicGrade(code), Player().GetRelicLevel(code), relic->QTY);
    });

    std::vector<int> codes;
    for (const auto& relic : owned) codes.push_back(relic->ITEM_CODE);
    // Only ever shortens the list; with fewer relics than heroes, some heroes go without.
    codes.resize(std::min(codes.size(), ListHeroes().size()));
    return codes;
}

bool CanLevelUp(int relic) {
    const InGameManager& rules = InGameManager::Instance();
    const int level = Player().GetRelicLevel(relic);
    // Must come before the look-up below, which asks for the data of the next level.
    if (!rules.IsRelicLevelUp(relic, level)) return false;

    const auto next = rules.GetRelicLevelUpData(level + 1);
    const auto price = std::ranges::find(next->NEED_GOLD, rules.GetRelicGrade(relic), &RelicNeedGoldData::RELIC_GRADE);
    // One copy must remain over: a level that needs 4 takes 5 in hand.
    return Player().HasItem(relic, next->NEED_RELIC + 1) && Player().HasItem(kITEM_GOLD, price->NEED_GOLD);
}

}  // namespace

void OpenChests(Hand& hand) {
    // Once every hero has a relic, bones are saved for the best chest that waits.
    bool isSaving = false;
    for (const Chest& chest : kCHESTS_BEST_FIRST) {
        while (Player().GetChestItemCount(chest.grade) > 0) {
            if (Player().GetKeyItemCount(chest.grade) == 0) {
                // Saving only forbids buying keys; chests whose keys are already in hand are still
                // opened.
                if (isSaving || !Player().HasItem(kITEM_PIECE, chest.keyPrice)) break;
                BuyKey(hand, chest);
            }
            Open(hand, chest);
        }
        // Looked at after each grade, so a waiting Legend chest holds back the bones from Unique
        // and Basic, but a waiting Unique one only from Basic.
        isSaving |= Player().GetChestItemCount(chest.grade) > 0 && ChooseRelics().size() == ListHeroes().size();
    }
}

void WearBestRelics(Hand& hand) {
    const std::vector<int> best = ChooseRelics();
    for (const int hero : ListHeroes()) {
        // The best relic that nobody wears yet, looked up again for each hero. If the best are A,
        // B, C and the heroes wear B, D and nothing, the first keeps B, the second gets A and the
        // third C.
        const auto spare = std::ranges::find(best, 0, [](int relic) { return Player().GetEuqipItemHero(relic); });
        if (spare == best.end() || std::ranges::count(best, Player().GetEuqipItem(hero)) > 0) continue;

        const auto cards = Hand::FindSlots<UIRelicItemSlot>(kRELIC_CARD);
        // The place among the shown cards is the index that the taps below need.
        const auto card =
            static_cast<int>(std::ranges::find(cards, *spare, &UIRelicItemSlot::GetItemCode) - cards.begin());
        hand.GetDriver().ScrollTo(kRELIC_CARD, card);
        hand.TapUntil(kRELIC_CARD, Hand::IsOpen<UIRelicPopup>, card);
        hand.Inspect();
        hand.TapUntil("UIRelicPopup.OnTouchEquip", [] { return !Hand::IsOpen<UIRelicPopup>(); });
        // Equipping takes two steps: the popup closes first, and then the hero who is to wear the
        // relic is touched.
        hand.TapUntil(
            "UIRelicHero.OnTouch", [&] { return Player().GetEuqipItem(hero) == *spare; }, hero - 1);
    }
}

void LevelWornRelics(Hand& hand) {
    for (const int hero : ListHeroes()) {
        const int relic = Player().GetEuqipItem(hero);
        if (relic == 0 || !CanLevelUp(relic)) continue;

        hand.TapUntil("UIRelicHero.OnTouch", Hand::IsOpen<UIRelicPopup>, hero - 1);
        // Goes on through as many levels as copies and gold allow, within one spell of patience.
        hand.TapUntil("UIRelicPopup.OnTouchLevelUp", [&] { return !CanLevelUp(relic); });
        hand.Close<UIRelicPopup>();
    }
}

}  // namespace campaign
