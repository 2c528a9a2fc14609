/*
 * Shows one ability offer, collects its price and applies it. UpdateUI settles the target hero and
 * the amount of money when the offer appears, and the later steps reuse them, so the player gets
 * what was shown. OnTouch reaches OnSelectedAbility directly, through a video or through a
 * payment. That method records the ability, applies it, tells UIAbility to close and pops up the
 * alarm that names the gain.
 */
#include "battle/screens/wave_break/ui_ability_slot.h"

#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/hud/ui_in_game_top_bar.h"
#include "battle/screens/run_screens.h"
#include "battle/screens/ui_in_game.h"
#include "battle/screens/wave_break/ui_ability.h"
#include "battle/units/hero_unit.h"
#include "battle/units/pets.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/template_paths.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"

namespace game {

REGISTER_COMPONENT(UIAbilitySlot);
REGISTER_COMPONENT(UIAbilityAlarm);
REGISTER_BATTLE_POOL(UIAbilityAlarm, Constants::kPREFAB_UI_ABILITY_ALARM, 1);

namespace {

using kABILITY = AbilityData::kABILITY;
using kTARGET = AbilityData::kTARGET;

// Ability 3, for example, takes its name from text 17203 and its effect from text 17223.
constexpr int kABILITY_NAMES = 17200;    // + the ability
constexpr int kABILITY_EFFECTS = 17220;  // likewise
constexpr int kTEXT_FOR_ALL_HEROES = 17292;

std::string GetName(const AbilityData& data) {
    return BundleText(kABILITY_NAMES + static_cast<int>(data.INDEX));
}

/// The item that an ability pays out; 0 for one that acts on heroes.
int GetMoneyCode(const AbilityData& data) {
    return data.INDEX == kABILITY::Gold  ? Constants::kITEM_GOLD
           : data.INDEX == kABILITY::Key ? Constants::kITEM_PIECE
                                         : 0;
}

bool IsMoney(const AbilityData& data) {
    return GetMoneyCode(data) != 0;
}

// The hero is drawn at random from the dead or the living, as the target asks. For All no hero is
// drawn and the result is 0.
int DrawTarget(kTARGET target) {
    const auto* battle = GameManager::Instance().GetObject<UIInGame>();
    if (target == kTARGET::Dead) return battle->GetRandomDeadHero();
    return target == kTARGET::Alive || target == kTARGET::OnlyOne ? battle->GetRandomAliveHero() : 0;
}

int CalcTalent(int value) {
    return InGameManager::Instance().CalcTalentIntValue(TalentInfoData::kTYPE::Ability, value);
}

}  // namespace

void UIAbilitySlot::UpdateUI(Row<AbilityData> data) {
    m_Data = std::move(data);
    // Drawn once and kept, so that the picture, the effect and the record all mean the same hero.
    m_TargetHeroIndex = DrawTarget(m_Data->EXPOSURE_TARGET);
    // Must be set before the effect text below, which reads it through GetValue for gold and
    // pieces. For other abilities the money code is 0 and GetValue does not use the result.
    m_ObtainValue = GetWaveShare(GetMoneyCode(*m_Data), m_Data->VALUE);

    const bool isForAll = m_Data->EXPOSURE_TARGET == kTARGET::All;
    m_LabelOfName->text = GetName(*m_Data) + (isForAll ? BundleText(kTEXT_FOR_ALL_HEROES) : "");
    m_LabelOfEffect->text = BundleText(kABILITY_EFFECTS + static_cast<int>(m_Data->INDEX), GetValue());
    UpdatePay();

    const SpriteManager& sprites = SpriteManager::Instance();
    sprites.UpdateAbilityTargetSprite(*m_SpriteOfTarget, m_TargetHeroIndex);
    sprites.UpdateAbilitySprite(*m_SpriteOfAbility, m_Data->INDEX);
    m_SpriteOfTarget->SetEnabled(!IsMoney(*m_Data));
    m_SpriteOfAbility->GetNode().SetLocalPosition(IsMoney(*m_Data) ? Vec2{0, 0} : kDEFAULT_ICON_POS);
    Show();
}

void UIAbilitySlot::UpdatePay() {
    const kPAY pay = m_Data->PAY;
    // Whether an offer counts as free here depends on PAY alone, not on PAY_VALUE.
    m_RootOfFree->SetActive(pay == kPAY::None);
    m_RootOfPay->SetActive(pay != kPAY::None);
    SpriteManager::Instance().UpdatePaySprite(*m_SpriteOfPay, pay);
    m_LabelOfPay->text = pay == kPAY::Ad ? "AD" : std::to_string(m_Data->PAY_VALUE);
    // Whatever is neither Ad nor Gem gets the gold colour; for None it does not show, as the price
    // is hidden.
    m_LabelOfPay->color = pay == kPAY::Ad ? kCOLOR_PAY_AD : pay == kPAY::Gem ? kCOLOR_PAY_GEM : kCOLOR_PAY_GOLD;
}

void UIAbilitySlot::DisposeObject() {
    // Lets go of the row before the slot returns to the pool; UpdateUI must set a new one before
    // the slot is used again.
    m_Data = nullptr;
    ReturnToPool();
}

void UIAbilitySlot::OnTouch() {
    auto* screen = GameManager::Instance().GetObject<UIAbility>();
    // Refuses a touch once an offer has been taken or while a video is awaited.
    if (!screen || !screen->IsOpenToChoice()) return;

    const auto select = [this] { OnSelectedAbility(); };
    if (m_Data->PAY == kPAY::None) {
        select();
    } else if (m_Data->PAY == kPAY::Ad) {
        screen->WatchVideo(AnalyticsManager::kTYPE::Ads_Ability, select);
    } else if (DataManager::Instance().CheckMoney(m_Data->PAY, m_Data->PAY_VALUE, true)) {
        // The ability is handed over as the callback of the payment, not applied here, and a purse
        // that fails CheckMoney never gets this far.
        NetworkManager::Instance().ReqSpendMoney(DataManager::GetPayCode(m_Data->PAY), m_Data->PAY_VALUE, select);
    }
}

void UIAbilitySlot::OnSelectedAbility() {
    InGameManager& battle = InGameManager::Instance();
    battle.AddInGameAbility({m_TargetHeroIndex, m_Data->EXPOSURE_TARGET, m_Data->INDEX});
    // Worked out once, so that the alarm shows the very number that was applied.
    const int value = GetValue();
    ApplyAbility(value);

    GameManager::Instance().Notify<UIAbility>(kABILITY_NOTIFY::PopAbility);
    PoolManager::Instance().Pop<UIAbilityAlarm>(battle.UIRoot())->UpdateUI(*m_Data, value, m_TargetHeroIndex);
}

int UIAbilitySlot::GetValue() const {
    // Money uses the wave share fixed in UpdateUI; everything else is VALUE with the Ability
    // talent applied now.
    return IsMoney(*m_Data) ? m_ObtainValue : CalcTalent(m_Data->VALUE);
}

void UIAbilitySlot::ApplyAbility(int value) const {
    InGameManager& battle = InGameManager::Instance();
    // The abilities here work on a list of heroes or pay out money, and return at once. The rest
    // fall through to the second switch, which needs the one target hero and does nothing if there
    // is none.
    switch (m_Data->INDEX) {
        case kABILITY::AddAttack: return battle.AddUnitAttackRate(value, GetTargetIds());
        case kABILITY::AddMagic: return battle.AddUnitMagicAttackRate(value, GetTargetIds());
        case kABILITY::Heal: return battle.HeroHeal(value, GetTargetIds());
        case kABILITY::Revive: return battle.HeroRevive(value, GetTargetIds());
        case kABILITY::SkillBoost: return battle.HeroSkillBoost(value, GetTargetIds());
        case kABILITY::Gold:
        case kABILITY::Key:
            UIInGameTopBar::Earn(GetMoneyCode(*m_Data), value);
            return PlayEffect(kSOUND_EFFECT::BonusGet);
        default: break;
    }

    HeroUnit* hero = battle.GetHero(m_TargetHeroIndex);
    if (!hero) return;
    switch (m_Data->INDEX) {
        case kABILITY::WaveMagic: return hero->EnableMeteorMode(value);
        case kABILITY::TemporaryShield: return hero->EnableShieldMode(value);
        case kABILITY::WaveMagic2: return hero->EnableBigPoisonMode(value);
        case kABILITY::SummonA: return SummonPet<HeroCactusPet>();
        case kABILITY::SummonB: return SummonPet<HeroDragonTailPet>();
        default: return;
    }
}

std::vector<int> UIAbilitySlot::GetTargetIds() const {
    const InGameManager& battle = InGameManager::Instance();
    // Revive looks among the dead, the others among the living. A target that has changed state
    // since the offer was drawn is therefore not in the list.
    const std::vector<HeroUnit*> heroes = m_Data->INDEX == kABILITY::Revive
                                              ? battle.FindUnitOfState<HeroUnit>(kUNIT_STATE::Dead)
                                              : battle.FindUnitOfNotState<HeroUnit>(kUNIT_STATE::Dead);
    std::vector<int> ids;
    for (const HeroUnit* hero : heroes) {
        // Heroes are matched by unit index but returned by instance ID. With heroes 1, 2 and 3
        // alive and target 2, one ID comes back; with All, three do.
        const bool isTarget = m_Data->EXPOSURE_TARGET == kTARGET::All || hero->GetUnitIndex() == m_TargetHeroIndex;
        if (isTarget) ids.push_back(hero->GetInstanceID());
    }
    return ids;
}

/// A pet's picture has the number of its ability.
template <class Pet>
void UIAbilitySlot::SummonPet() const {
    InGameManager& battle = InGameManager::Instance();
    // The pet's strength is VALUE percent of the hero's base stat: a stat of 200 and a VALUE of 50
    // give 100, to which the talent is then applied.
    const float strength = battle.GetHeroBaseStat(m_TargetHeroIndex) * static_cast<float>(m_Data->VALUE) / 100;
    battle.SummonPet<Pet>(static_cast<float>(CalcTalent(ToInt(strength))), m_TargetHeroIndex,
                          static_cast<int>(m_Data->INDEX));
}

void UIAbilityAlarm::UpdateUI(const AbilityData& data, int value, int heroIndex) {
    // A value of 0 leaves the name alone, without a "+0" after it.
    m_Label->text = GetName(data) + (value != 0 ? Format(" +[1EFE2A]{0}[-]", value) : "");
    SpriteManager::Instance().UpdateAbilityTargetSprite(*m_Sprite, heroIndex);
    m_Sprite->SetEnabled(!IsMoney(data));
    // Needs the text set above, since its width places the picture: a width of 200 and a gap of 30
    // put it at x = -130.
    m_Sprite->GetNode().SetLocalPosition({-m_Label->Width() / 2 - kPICTURE_GAP, 0});
    Show();
}

}  // namespace game
