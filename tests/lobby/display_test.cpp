#include "battle/manager/in_game_manager.h"
#include "battle/screens/overlays/ui_clear.h"
#include "data/constants.h"
#include "data/network_manager.h"
#include "framework/core/game_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/display/ui_asset_direction.h"
#include "lobby/display/ui_top_bar.h"
#include "lobby/popups/popup_manager.h"
#include "support/lobby_test.h"
#include "widgets/sprite.h"

namespace game {
namespace {

class Display : public LobbyTest {
protected:
    static constexpr int kGOLD = 520;

    Display() {
        m_Launch.settings = Json::Object{{"store_url", "https://store.test/game"}};
        StartInLobby();
    }

    static Label& GoldCounter() { return *Find<UITopBar>().GetNode().Find("gold/count")->GetComponent<Label>(); }
    static int GoldShown() { return std::stoi(GoldCounter().text); }
    static void FlyInGold(int gold) {
        Find<UITopBar>().DumpItem();
        Data().AddItem(kGOLD, gold);
        GameManager::Instance().Notify<UITopBar>(UITopBar::kNOTIFY::ObtainGold);
    }
};

TEST_F(Display, ANewCountGoesOnFromWhereTheLastOneStood) {
    NetworkManager::Instance().ReqObtainMoney(kGOLD, 1000);
    Wait(0.25f);
    EXPECT_NEAR(GoldShown(), 500, 40);
    NetworkManager::Instance().ReqSpendMoney(kGOLD, 900);
    Wait(0.25f);
    EXPECT_NEAR(GoldShown(), 300, 40);
    Wait(0.3f);
    EXPECT_EQ(GoldShown(), 100);
}

TEST_F(Display, CoinsLandOnTheirCounterInRealTimeAndAreUsedAgain) {
    Time::SetScale(0);
    FlyInGold(70);
    const auto coins = Find<UIAssetDirection>().GetNode().GetComponentsInChildren<UIAssetSlot>();
    ASSERT_EQ(coins.size(), 30u);
    Wait(1.1f);
    for (const UIAssetSlot* coin : coins) {
        EXPECT_LT(Distance(coin->GetNode().WorldPosition(), GoldCounter().GetNode().WorldPosition()), 1e-4f);
    }
    Wait(0.5f);
    EXPECT_FALSE(IsActive("UIAssetDirection"));

    const int nodes = GetState().nodes;
    FlyInGold(1);
    EXPECT_EQ(GetState().nodes, nodes);
}

TEST_F(Display, CoinsLandOnTheResultScreensCounterWhileThatIsOpen) {
    Tap("UIChapter.OnTouchStart");
    GameManager::Instance().Push<UIClear>(Constants::kPREFAB_UI_CLEAR);
    GameManager::Instance().Notify<UIClear>(kCLEAR_NOTIFY::GameOver);
    Wait(3);
    UIAssetDirection::Play(kGOLD);
    Wait(1.1f);
    const Vec2 counter = Find<UIClear>().GetNode().Find("gold/amount")->WorldPosition();
    const Node& coin = *Find<UIAssetDirection>().GetNode().Children().front();
    EXPECT_LT(Distance(coin.WorldPosition(), counter), 1e-3f);
}

TEST_F(Display, SpendingWhileCoinsFlyLeavesTheTrueCount) {
    FlyInGold(500);
    Wait(0.9f);
    EXPECT_EQ(GoldShown(), 0);
    NetworkManager::Instance().ReqSpendMoney(kGOLD, 200);
    Wait(1);
    EXPECT_EQ(GoldShown(), 300);
}

TEST_F(Display, RewardsShowTheirQuantitiesAndBonusGemsGetNoCard) {
    PopupManager::Instance().ShowObtainItem(540, 1);
    Wait(0.5f);
    EXPECT_TRUE(ShowsText("Bronze Key"));
    EXPECT_FALSE(ShowsText("x1"));
    Back();

    Data().AddItem(1101, 1);
    PopupManager::Instance().ShowObtainItems({{1101, 1}, {kGOLD, 500}, {511, 37}, {530, -1}});
    Wait(1);
    const playtest::State state = GetState();
    for (const char* text : {"Herb Pouch", "NEW", "x500", "37"}) EXPECT_TRUE(state.Shows(text)) << text;
    for (const char* text : {"Bonus Gems", "Bones", "Pouchx1"}) EXPECT_FALSE(state.Shows(text)) << text;
    Tap(Vec2{0});
    EXPECT_FALSE(IsActive("UIObtainMultiItem"));
}

TEST_F(Display, AReviewCountsOnlyOnceThePlayerIsBackFromTheStore) {
    PopupManager::Instance().ShowReviewPopup();
    TapWhenReady("UIPopUpButton.OnTouchButton", 1);
    Until("LinkSheet.OnDecline");
    EXPECT_FALSE(Player().IS_REVIEW);
    Tap("LinkSheet.OnDecline");
    Until([] { return Player().IS_REVIEW; }, 1);
}

TEST_F(Display, EverythingInTheTablesHasItsPictureAndAMissingOneShowsNothing) {
    const SpriteManager& sprites = SpriteManager::Instance();
    const InGameManager& rules = InGameManager::Instance();
    Sprite& sprite = Node::Create("icon").AddComponent<Sprite>();
    const auto expectPicture = [&](auto update, auto... arguments) {
        (sprites.*update)(sprite, arguments...);
        EXPECT_TRUE(sprite.IsEnabled() && sprite.Shown()) << testing::PrintToString(std::tuple(arguments...));
    };

    for (int hero = 1; hero <= 5; ++hero) {
        expectPicture(&SpriteManager::UpdateHeroIdleSprite, hero);
        for (int skill = 1; skill <= 5; ++skill) {
            expectPicture(&SpriteManager::UpdateSkillIcon, hero, skill);
            expectPicture(&SpriteManager::UpdateBuffIcon, hero, skill);
        }
    }
    for (const auto& ability : rules.GetAbilityList(1))
        expectPicture(&SpriteManager::UpdateAbilitySprite, ability->INDEX);
    for (int hero = 0; hero <= 5; ++hero) expectPicture(&SpriteManager::UpdateAbilityTargetSprite, hero);
    for (const auto& grade : kMEMBERS_OF<RelicInfoData::kGRADE>)
        expectPicture(&SpriteManager::UpdateRelicSlotBG, grade.value);
    for (const auto grade : rules.GetChestGrades()) {
        expectPicture(&SpriteManager::UpdateKey, grade);
        expectPicture(&SpriteManager::UpdateChestInfo, grade);
        expectPicture(&SpriteManager::UpdateRelicOpenBox, 1, grade);
    }
    for (const auto& grade : kMEMBERS_OF<TalentInfoData::kGRADE>)
        expectPicture(&SpriteManager::UpdateTalentBG, grade.value);
    for (int talent = 1; talent <= std::ssize(rules.GetTalentList()); ++talent)
        expectPicture(&SpriteManager::UpdateTalentIcon, talent);
    for (const auto& hunt : Data().GetQuestMainDatas()) {
        for (const auto update :
             {&SpriteManager::UpdateEvil, &SpriteManager::UpdateEvilShadow, &SpriteManager::UpdateEvilFace}) {
            expectPicture(update, hunt->ENEMY_INDEX);
        }
    }
    for (int stage = 1; stage <= rules.GetMaxStage() + 1; ++stage) expectPicture(&SpriteManager::UpdateChapter, stage);
    for (int code = 1000; code < 2000; ++code) {
        if (rules.IsRelicIndex(code)) expectPicture(&SpriteManager::UpdateItemSprite, code);
    }
    for (const kPAY pay : {kPAY::Ad, kPAY::Gem, kPAY::Gold}) expectPicture(&SpriteManager::UpdatePaySprite, pay);

    sprites.UpdateItemSprite(sprite, 1);
    EXPECT_FALSE(sprite.IsEnabled());
}

}  // namespace
}  // namespace game
