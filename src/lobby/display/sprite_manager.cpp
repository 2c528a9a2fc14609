/*
 * Turns codes, grades and indexes into picture names and puts them on sprites. An updater builds
 * the name and hands it to UpdateSprite, with or without an atlas to fall back on, or to Rename
 * when the sprite's switch is to be left alone. Only the form with an atlas name checks that the
 * picture exists; the others rely on the caller's sprite having the right atlas. The class keeps
 * no state, so the result lives in the sprite alone.
 */
#include "lobby/display/sprite_manager.h"

#include <fmt/core.h>

#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/draw/atlas.h"
#include "framework/resources/resource_manager.h"
#include "framework/util/text_extension.h"
#include "widgets/sprite.h"

namespace game {
namespace {

constexpr float kONE_HERO_SCALE = 4;
constexpr float kALL_HEROES_SCALE = 3.5f;

// Grade names are part of picture names, so renaming a grade breaks the lookup. A member called
// Gold would give "item_box_gold_number".
std::string LowerName(Enum auto member) {
    return TextExtension::ToLower(EnumName(member));
}

/// Leaves the sprite switched on or off as it is.
void Rename(Sprite& sprite, std::string name) {
    sprite.sprite = std::move(name);
    // Comes after the name, because the size is taken from the picture now named.
    sprite.MakePixelPerfect();
}

/// Empty for a value that is no ability.
std::string_view AbilityIcon(AbilityData::kABILITY type) {
    using enum AbilityData::kABILITY;
    switch (type) {
        case SkillBoost: return "ability_icon_id7_colltime_booster";
        case WaveMagic: return "ability_icon_id8_meteo";
        case TemporaryShield: return "ability_icon_id9_shield_";
        case WaveMagic2: return "ability_icon_id10_skullmagic";
        case SummonA: return "ability_icon_id11_pet_1";
        case SummonB: return "ability_icon_id12_pet_2";
        // An ability that is not listed uses its enum name as the picture's name, so the two have
        // to be renamed together.
        default: return EnumName(type);
    }
}

}  // namespace

void SpriteManager::UpdateSprite(Sprite& sprite, const std::string& name, std::string_view atlasName) const {
    // The present atlas comes first: a picture of that name in it wins over the one in the named
    // atlas.
    if (!sprite.HasSprite(name)) sprite.atlas = GetAtlas(atlasName);
    // Asked again because the atlas may just have changed. On a miss the sprite keeps the new
    // atlas together with its old name.
    if (sprite.HasSprite(name)) return UpdateSprite(sprite, name);

    Warn(fmt::format("the atlas {} has no sprite \"{}\"", atlasName, name));
    sprite.SetEnabled(false);
}

void SpriteManager::UpdateSprite(Sprite& sprite, const std::string& name) const {
    // Brings back a sprite that an earlier miss switched off.
    sprite.SetEnabled(true);
    Rename(sprite, name);
}

std::shared_ptr<Atlas> SpriteManager::GetAtlas(std::string_view atlasName) const {
    return ResourceManager::Instance().LoadBundle<Atlas>(kBUNDLE::Atlas, fmt::format("Atlas/{}", atlasName), ".asset");
}

void SpriteManager::UpdateItemSprite(Sprite& sprite, int itemCode) const {
    UpdateSprite(sprite, std::to_string(itemCode), "Item");
}

void SpriteManager::UpdatePaySprite(Sprite& sprite, kPAY pay) const {
    // None leaves the sprite showing whatever it showed before.
    if (pay == kPAY::None) return;
    UpdateItemSprite(sprite, pay == kPAY::Ad ? Constants::kITEM_AD : DataManager::GetPayCode(pay));
}

void SpriteManager::UpdateKey(Sprite& sprite, ChestInfoData::kGRADE grade) const {
    UpdateItemSprite(sprite, ChestInfoData::GetKeyCode(grade));
}

void SpriteManager::UpdateChest(Sprite* chestSprite, Sprite* countSprite, ChestInfoData::kGRADE grade) const {
    if (chestSprite) UpdateItemSprite(*chestSprite, ChestInfoData::GetChestCode(grade));
    // The count sprite needs its atlas beforehand, and stays hidden if it was hidden.
    if (countSprite) Rename(*countSprite, fmt::format("item_box_{}_number", LowerName(grade)));
}

void SpriteManager::UpdateChestInfo(Sprite& sprite, ChestInfoData::kGRADE grade) const {
    UpdateSprite(sprite, fmt::format("item_box_{}_info", LowerName(grade)), "CommonN");
}

void SpriteManager::UpdateRelicOpenBox(Sprite& sprite, int spriteIndex, ChestInfoData::kGRADE grade) const {
    UpdateSprite(sprite, fmt::format("box_{}_open_{}", LowerName(grade), spriteIndex));
}

void SpriteManager::UpdateRelicSlotBG(Sprite& sprite, RelicInfoData::kGRADE grade) const {
    // Grades below 1 share the first card: 0 and 1 both give ui_item_card_1, 2 gives
    // ui_item_card_2.
    UpdateSprite(sprite, fmt::format("ui_item_card_{}", std::max(static_cast<int>(grade), 1)));
}

void SpriteManager::UpdateRelicGauge(Sprite& sprite, bool isFull) const {
    Rename(sprite, isFull ? "item_leveup_gauge_full" : "item_leveup_gauge_1");
}

void SpriteManager::UpdateHeroIdleSprite(Sprite& sprite, int heroIndex) const {
    UpdateSprite(sprite, fmt::format("ch_{}_idle_1", heroIndex), "Hero");
}

void SpriteManager::UpdateHeroSymbol(Sprite& spriteBG, Sprite& spriteSymbol, int heroIndex) const {
    // The two pictures sit in different atlases: hero 2 takes middle_bg_ch2 from SkillMark and
    // middle_icon_ch2 from SkillIcon.
    UpdateSprite(spriteBG, fmt::format("middle_bg_ch{}", heroIndex), "SkillMark");
    UpdateSprite(spriteSymbol, fmt::format("middle_icon_ch{}", heroIndex), "SkillIcon");
}

void SpriteManager::UpdateEvil(Sprite& sprite, int index) const {
    UpdateSprite(sprite, fmt::format("evil_{}_idle_1", index), "Evil");
}

void SpriteManager::UpdateEvilShadow(Sprite& sprite, int index) const {
    UpdateSprite(sprite, fmt::format("evil_{}_shadow", index), "Evil");
}

void SpriteManager::UpdateEvilFace(Sprite& sprite, int index) const {
    UpdateSprite(sprite, fmt::format("evil_face_{}", index), "Evil");
}

void SpriteManager::UpdateSkillMark(Sprite& sprite, int heroIndex, int skillIndex) const {
    // Both indexes are plain ints, so swapping them compiles and names another mark: hero 2 with
    // skill 5 is 2_5, the other way round 5_2.
    UpdateSprite(sprite, fmt::format("{}_{}", heroIndex, skillIndex), "SkillMark");
}

void SpriteManager::UpdateSkillIcon(Sprite& sprite, int heroIndex, int skillIndex) const {
    UpdateSprite(sprite, fmt::format("skill_icon_ch_{}_{}", heroIndex, skillIndex), "SkillIcon");
}

void SpriteManager::UpdateBuffIcon(Sprite& sprite, int heroIndex, int buffIndex) const {
    // Skills and buffs share the atlas and the prefix, and the word "buff" keeps them apart: for
    // hero 1, buff 3 is skill_icon_ch_1_buff_3 and skill 3 is skill_icon_ch_1_3.
    UpdateSprite(sprite, fmt::format("skill_icon_ch_{}_buff_{}", heroIndex, buffIndex), "SkillIcon");
}

void SpriteManager::UpdateAbilitySprite(Sprite& sprite, AbilityData::kABILITY type) const {
    // Set outright, without a look at the present atlas. Rename then neither checks the name nor
    // switches the sprite on.
    sprite.atlas = GetAtlas("CommonN");
    const std::string_view icon = AbilityIcon(type);
    // A value that is no ability keeps the present name, now looked up in CommonN.
    Rename(sprite, icon.empty() ? sprite.sprite : std::string(icon));
}

void SpriteManager::UpdateAbilityTargetSprite(Sprite& sprite, int heroIndex) const {
    const bool isOneHero = heroIndex > 0;
    UpdateSprite(sprite, isOneHero ? fmt::format("ability_icon_ch_{}", heroIndex) : "ability_icon_ch_all");
    // Set for both cases, so that a reused sprite does not keep the other's scale: hero 2 gets 4,
    // hero 0 gets 3.5.
    sprite.GetNode().SetLocalScale(Vec2{isOneHero ? kONE_HERO_SCALE : kALL_HEROES_SCALE});
}

void SpriteManager::UpdateTalentBG(Sprite& sprite, TalentInfoData::kGRADE grade) const {
    UpdateSprite(sprite, "template_" + LowerName(grade), "Talent");
}

void SpriteManager::UpdateTalentIcon(Sprite& sprite, int index) const {
    // Close to the names in AbilityIcon, but with the bare number: talent 7 is ability_icon_7,
    // while the ability's picture starts with ability_icon_id7.
    UpdateSprite(sprite, fmt::format("ability_icon_{}", index), "Talent");
}

void SpriteManager::UpdateChapter(Sprite& sprite, int chapterIndex) const {
    // The chapter tab also asks for the page past its last stage. With 6 stages that is
    // main_ui_map_7, and if there is no such picture the sprite is switched off.
    UpdateSprite(sprite, fmt::format("main_ui_map_{}", chapterIndex), "Lobby");
}

}  // namespace game
