// Names that the code puts together as it runs. What a template names is checked when that is bound, and the figures'
// frames in tests/bake.

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "content_checks/shipped_content.h"
#include "data/constants.h"
#include "engine/core/log.h"
#include "engine/draw/atlas.h"
#include "framework/sound/sound_manager.h"
#include "lobby/display/sprite_manager.h"
#include "support/lobby_test.h"
#include "widgets/sprite.h"

namespace game::content_checks {
namespace {

// Asks the SpriteManager for the picture of each row in the shipped tables. All checks of a test
// draw into the same sprite, in a lobby that the constructor starts first.
class Pictures : public LobbyTest {
protected:
    Pictures() {
        StartInLobby();
        m_Sprite = &Node::Create("icon").AddComponent<Sprite>();
    }

    /// Begins with a blank sprite of CommonN, which some of the updates expect.
    template <class... Arguments>
    void Expect(void (SpriteManager::*update)(Sprite&, Arguments...) const,
                std::type_identity_t<Arguments>... arguments) {
        m_Sprite->atlas = SpriteManager::Instance().GetAtlas("CommonN");
        // The sprite is shared by all calls, so a name left over from the call before could pass
        // for a picture that this update didn't find.
        m_Sprite->sprite.clear();
        (SpriteManager::Instance().*update)(*m_Sprite, arguments...);
        // The arguments are printed as whole numbers, which is why enums are cast: hero 2 with
        // buff 3 shows up as { 2, 3 } behind the sprite's name.
        EXPECT_TRUE(m_Sprite->IsEnabled() && m_Sprite->Shown())
            << m_Sprite->sprite << testing::PrintToString(std::vector{static_cast<int>(arguments)...});
    }
    void ExpectItem(int code) { Expect(&SpriteManager::UpdateItemSprite, code); }
    // For names that a test puts together itself, with no update to call. It looks the name up in
    // the atlas and leaves the shared sprite alone.
    static void ExpectIn(std::string_view atlas, const std::string& name) {
        EXPECT_TRUE(SpriteManager::Instance().GetAtlas(atlas)->Has(name)) << name;
    }

    const ShippedContent& m_Tables = ShippedContent::Get();
    Ref<Sprite> m_Sprite;
};

TEST_F(Pictures, ThereIsOneForEveryHeroSkillAbilityTalentAllyAndStage) {
    for (const HeroInfoData& hero : m_Tables.heroes) {
        Expect(&SpriteManager::UpdateHeroIdleSprite, hero.INDEX);
        Expect(&SpriteManager::UpdateAbilityTargetSprite, hero.INDEX);
        // This update takes two sprites and so doesn't fit Expect. The same one serves for both,
        // and its picture isn't looked at here; what it may log is left to the check for warnings
        // at the end.
        SpriteManager::Instance().UpdateHeroSymbol(*m_Sprite, *m_Sprite, hero.INDEX);
        ExpectIn("Hero", fmt::format("ch_{}_weapon", hero.INDEX));
        // Each family has one picture per hero, so hero 3 needs hero_row_3, hero_niche_3 and so
        // on.
        for (const char* family : {"hero_row", "hero_niche", "tree_sky", "node_skill", "node_buff"}) {
            ExpectIn("Hall", fmt::format("{}_{}", family, hero.INDEX));
        }
        ExpectIn("Hall", fmt::format("hero_banner_{}_1", hero.INDEX));  // the first frame of its flag
        for (const BuffInfoData& buff : Select(m_Tables.buffs, &BuffInfoData::HERO_INDEX, hero.INDEX)) {
            Expect(&SpriteManager::UpdateBuffIcon, hero.INDEX, buff.INDEX);
        }
    }
    int mostSkills = 0;
    for (const SkillInfoData& skill : m_Tables.skills) {
        Expect(&SpriteManager::UpdateSkillIcon, skill.HERO_INDEX, skill.INDEX);
        Expect(&SpriteManager::UpdateSkillMark, skill.HERO_INDEX, skill.INDEX);
        // The highest index counts here, not the number of rows, which holds the skills of all
        // heroes together.
        mostSkills = std::max(mostSkills, skill.INDEX);
    }
    // The skill button's faces, from an empty charge to the last skill.
    for (int face = 1; face <= mostSkills + 1; ++face) {
        for (const char* look : {"bagic", "prs"}) ExpectIn("CommonN", fmt::format("ingame_ui_btn_{}_{}", face, look));
    }
    // Index 0 belongs to no hero, so the loop over the heroes doesn't reach it.
    Expect(&SpriteManager::UpdateAbilityTargetSprite, 0);
    for (const AbilityData& ability : m_Tables.abilities) {
        Expect(&SpriteManager::UpdateAbilitySprite, ability.INDEX);
        // An ability that costs nothing has no pay picture to ask for.
        if (ability.PAY != kPAY::None) Expect(&SpriteManager::UpdatePaySprite, ability.PAY);
    }
    // Goes through the members of the enum and not the rows, so a grade needs its background even
    // before a talent uses it.
    for (const auto& grade : kMEMBERS_OF<TalentInfoData::kGRADE>) Expect(&SpriteManager::UpdateTalentBG, grade.value);
    // Takes the talents to be numbered from 1 without gaps, as it counts up to the number of rows
    // and never reads an index.
    for (int talent = 1; talent <= std::ssize(m_Tables.talents); ++talent)
        Expect(&SpriteManager::UpdateTalentIcon, talent);
    for (const QuestMainData& hunt : m_Tables.hunts) {
        Expect(&SpriteManager::UpdateEvil, hunt.ENEMY_INDEX);
        Expect(&SpriteManager::UpdateEvilShadow, hunt.ENEMY_INDEX);
        Expect(&SpriteManager::UpdateEvilFace, hunt.ENEMY_INDEX);
    }
    // With the page after the last.
    for (int stage = 1; stage <= std::ssize(m_Tables.GetStages()) + 1; ++stage)
        Expect(&SpriteManager::UpdateChapter, stage);
    // Also catches what the checks above can't see: an update may show some picture and still log
    // a warning. The whole list is compared, so a failure prints the warnings themselves.
    EXPECT_EQ(Log::TakeWarnings(), std::vector<std::string>());
}

TEST_F(Pictures, ThereIsOneForEveryItemChestAndProductAndAMissingOneShowsNothing) {
    // The currencies are plain constants, asked for apart from the members of kITEM that follow.
    for (const int money : {Constants::kITEM_GEM, Constants::kITEM_GOLD, Constants::kITEM_PIECE}) ExpectItem(money);
    for (const auto& item : kMEMBERS_OF<kITEM>) ExpectItem(static_cast<int>(item.value));
    for (const RelicInfoData& relic : m_Tables.relics) ExpectItem(relic.INDEX);
    for (const auto& grade : kMEMBERS_OF<RelicInfoData::kGRADE>) Expect(&SpriteManager::UpdateRelicSlotBG, grade.value);
    for (const bool isFull : {false, true}) Expect(&SpriteManager::UpdateRelicGauge, isFull);
    for (const QuestSubData& step : m_Tables.killRewards) ExpectItem(step.REWARD.ITEM_CODE);
    for (const ItemInfoData& offer : m_Tables.goods) {
        if (offer.PAY != kPAY::None) Expect(&SpriteManager::UpdatePaySprite, offer.PAY);
    }
    for (const ChestInfoData& chest : m_Tables.chests) {
        Expect(&SpriteManager::UpdateKey, chest.GRADE);
        Expect(&SpriteManager::UpdateChestInfo, chest.GRADE);
        Expect(&SpriteManager::UpdateRelicOpenBox, 1, chest.GRADE);
        // UpdateChest takes pointers, of which the first may be null, so it can't go through
        // Expect either. Only the second sprite is drawn and checked.
        SpriteManager::Instance().UpdateChest(nullptr, m_Sprite, chest.GRADE);
        EXPECT_TRUE(m_Sprite->Shown()) << m_Sprite->sprite;
        ExpectIn("Hall", fmt::format("chest_alcove_{}", static_cast<int>(chest.GRADE)));
        for (const ChestItemPickData& pick : chest.ITEM_PICK) ExpectItem(pick.ITEM_CODE);
    }
    for (const ShopData& product : m_Tables.products) {
        for (const ItemData& reward : product.REWARD) ExpectItem(reward.ITEM_CODE);
        // A package has a picture of its own, named by its index: package 7 would need PID7.
        if (product.TAB == ShopData::kTAB::Package) ExpectIn("Shop", fmt::format("PID{}", product.INDEX));
    }

    // No item has code 1. The checks before this one leave the sprite enabled, so it must be this
    // update that turns it off.
    SpriteManager::Instance().UpdateItemSprite(*m_Sprite, 1);
    EXPECT_FALSE(m_Sprite->IsEnabled());
}

// Walks the tree of a prefab from the root down, a node before its children. A clip that several
// nodes use is listed as often as it occurs, which does no harm, since the test plays the list as
// it stands.
void CollectEffectSounds(const Json& node, std::vector<std::string>& clips) {
    if (const Json* sound = node.Find("EffectSound")) clips.push_back((*sound)["clip"].AsString());
    for (const Json& child : node["children"].Items()) CollectEffectSounds(child, clips);
}

using Sounds = LobbyTest;

TEST_F(Sounds, EveryNameHasItsClip) {
    std::vector<std::string> effects;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(ShippedContent::GetResourceFolder() + "/Prefabs")) {
        // Whatever file lies below the folder is parsed, so it may hold nothing but JSON.
        if (!file.is_directory()) CollectEffectSounds(Json::Parse(ReadFile(file.path()).value()).value(), effects);
    }
    // Without this, a wrong folder or a renamed component would leave nothing to check and the
    // test would still pass. It has to come before the names below are added, as they would fill
    // the list anyway.
    ASSERT_FALSE(effects.empty());
    // The name of each enum member is at the same time the name of its clip.
    for (const auto& member : kMEMBERS_OF<kSOUND_EFFECT>) effects.emplace_back(member.name);
    // Named by the code: the marks of the Blue and Purple skills, pets and allies.
    effects.insert(effects.end(),
                   {"HERO1_SKILL_1", "HERO3_SKILL_1", "HERO2_SKILL_1", "HEROES_ATTACK_1", "HEROES_ATTACK_2"});

    StartInLobby();
    // Called for its effect alone: it takes away the sounds that starting the lobby made, so that
    // the next call returns only those played in between.
    GetState();
    for (const std::string& effect : effects) PlayEffect(effect);
    // The order and the repeats must match too. A single name that plays nothing makes the lists
    // differ.
    EXPECT_EQ(GetState().sounds, effects);

    const std::vector<std::string> music{"Main", "BgmInGame"};
    for (const std::string& piece : music) SoundManager::Instance().PlayBGM(kBUNDLE::BGM, piece);
    EXPECT_EQ(GetState().sounds, music);
}

}  // namespace
}  // namespace game::content_checks
