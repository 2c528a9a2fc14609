#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/enumerations.h"
#include "data/records/item_records.h"
#include "data/records/skill_records.h"
#include "framework/core/singleton.h"
#include "widgets/forward.h"

namespace engine {
class Atlas;
}
namespace game {
using namespace Kelvarine;

/// Knows what every family of icons is called and which atlas holds it, so that screens deal in codes and indexes.
class SpriteManager final : public SingletonObject<SpriteManager> {
public:
    /// Shows a picture at its own size, from the sprite's present atlas or else from the named one. When neither has
    /// it the sprite is switched off, rather than left showing something else.
    void UpdateSprite(Sprite& sprite, const std::string& name, std::string_view atlasName) const;
    /// The same within the sprite's present atlas.
    void UpdateSprite(Sprite& sprite, const std::string& name) const;
    std::shared_ptr<Atlas> GetAtlas(std::string_view atlasName) const;

    // Items and relics.
    void UpdateItemSprite(Sprite& sprite, int itemCode) const;
    void UpdatePaySprite(Sprite& sprite, kPAY pay) const;
    void UpdateKey(Sprite& sprite, ChestInfoData::kGRADE grade) const;
    /// Either sprite may be null.
    void UpdateChest(Sprite* chestSprite, Sprite* countSprite, ChestInfoData::kGRADE grade) const;
    void UpdateChestInfo(Sprite& sprite, ChestInfoData::kGRADE grade) const;
    // These three expect a sprite of the atlas CommonN.
    void UpdateRelicOpenBox(Sprite& sprite, int spriteIndex, ChestInfoData::kGRADE grade) const;
    void UpdateRelicSlotBG(Sprite& sprite, RelicInfoData::kGRADE grade) const;
    void UpdateRelicGauge(Sprite& sprite, bool isFull) const;

    // Heroes and allies.
    void UpdateHeroIdleSprite(Sprite& sprite, int heroIndex) const;
    void UpdateHeroSymbol(Sprite& spriteBG, Sprite& spriteSymbol, int heroIndex) const;
    void UpdateEvil(Sprite& sprite, int index) const;
    void UpdateEvilShadow(Sprite& sprite, int index) const;
    void UpdateEvilFace(Sprite& sprite, int index) const;

    // Skills, abilities and talents.
    void UpdateSkillMark(Sprite& sprite, int heroIndex, int skillIndex) const;
    void UpdateSkillIcon(Sprite& sprite, int heroIndex, int skillIndex) const;
    void UpdateBuffIcon(Sprite& sprite, int heroIndex, int buffIndex) const;
    void UpdateAbilitySprite(Sprite& sprite, AbilityData::kABILITY type) const;
    /// Hero 0 stands for all five. Expects a sprite of the atlas CommonN, and scales its node.
    void UpdateAbilityTargetSprite(Sprite& sprite, int heroIndex) const;
    void UpdateTalentBG(Sprite& sprite, TalentInfoData::kGRADE grade) const;
    void UpdateTalentIcon(Sprite& sprite, int index) const;

    void UpdateChapter(Sprite& sprite, int chapterIndex) const;

    static std::string EnumToString(Enum auto e) { return std::string(EnumName(e)); }
};

}  // namespace game
