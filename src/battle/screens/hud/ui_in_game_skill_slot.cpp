/*
 * Runs one hero's button through charging, aiming, casting and reviving. FrameStep drives a single
 * countdown, and m_Type decides whether its end adds a level or revives the hero. By hand, OnPress
 * and OnDrag lead to CastAtMark; on auto, ActuationAutoSkill casts. A successful cast by either
 * way goes back to level 0 through ResetSkillLevel. A cast or a buff can return the button to its
 * pool, so IsInPool is checked before its state is touched again. UpdateLevel and UpdateGauge draw
 * from the fields, which therefore have to be set first.
 */
#include "battle/screens/hud/ui_in_game_skill_slot.h"

#include <algorithm>
#include <cmath>

#include "battle/manager/in_game_manager.h"
#include "battle/skills/skill_mark.h"
#include "battle/units/hero_unit.h"
#include "data/data_manager.h"
#include "data/notifications.h"
#include "engine/core/environment.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/text_extension.h"
#include "framework/util/util_manager.h"
#include "lobby/display/sprite_manager.h"

namespace game {

REGISTER_COMPONENT(UIInGameSkillSlot);

namespace {

// Each level has its own colour of button, bright where the gauge has filled and dim where it has not.
std::string BrightFace(int level) {
    // Sprite names count from 1 and levels from 0, so level 0 takes ingame_ui_btn_1_bagic.
    return Format("ingame_ui_btn_{0}_bagic", level + 1);
}

std::string DimFace(int level) {
    return Format("ingame_ui_btn_{0}_prs", level + 1);
}

bool IsPointerOnButton() {
    return UtilManager::Instance().GetTouchObject<UIInGameSkillSlot>() != nullptr;
}

/// A finger let go past the screen's edge, or on a bar beside it, is not on the field but on no button either.
bool IsPointerOnScreen() {
    const Vec2 pointer = Input::Pointer(), screen = Environment::Get().screenSize;
    return pointer.x >= 0 && pointer.y >= 0 && pointer.x < screen.x && pointer.y < screen.y;
}

// The cancel area counts as off the field, which is why letting go there casts nothing.
bool IsPointerOnField() {
    const Camera& camera = *InGameManager::Instance().Camera();
    return IsPointerOnScreen() && !IsPointerOnButton() &&
           !UtilManager::Instance().GetTouchObject(camera, kTAG::SkillCancelArea);
}

}  // namespace

void UIInGameSkillSlot::UpdateUI(int heroIndex) {
    const kHERO hero{heroIndex};
    m_ListOfSkill = InGameManager::Instance().GetHeroEquipSkill(heroIndex);
    m_MaxLevel = 0;
    // Takes the highest INDEX, not the number of rows. With no skills it stays 0, and the button
    // cannot charge.
    for (const auto& skill : m_ListOfSkill) m_MaxLevel = std::max(m_MaxLevel, skill->INDEX);

    m_RootOfChargingEffect->SetActive(false);
    m_TransOfBody->SetLocalScale(hero == kHERO::Blue ? kBLUE_SCALE : kDEFAULT_SCALE);
    SpriteManager::Instance().UpdateHeroIdleSprite(*m_SpriteOfOwner, heroIndex);

    const bool isLocked = DataManager::Instance().IsHeroLocked(heroIndex);
    m_SpriteOfLock->SetEnabled(isLocked);
    // A reused button may still be of type Lock, at which the two calls below return early, so the
    // type is set first. For a locked hero UpdateLock puts Lock back, and those calls then do
    // nothing.
    m_Type = kTYPE::Skill;
    if (isLocked) UpdateLock();
    ResetSkillLevel();
    SkillFullCharing();

    m_IsPause = true;
    m_IsAuto = false;
    m_IsTouchSkill = false;
    Show();
}

void UIInGameSkillSlot::DisposeObject() {
    // Ends a running aim while the button is still in use, so that neither the mark nor the cancel
    // area outlasts it.
    CancelSkill();
    m_RootOfChargingEffect->SetActive(false);
    m_ListOfSkill.clear();
    ReturnToPool();
}

// A button without skills reports 0; otherwise the first row will do, since the list was fetched
// for one hero.
int UIInGameSkillSlot::GetHeroIndex() const {
    return m_ListOfSkill.empty() ? 0 : m_ListOfSkill.front()->HERO_INDEX;
}

Row<SkillInfoData> UIInGameSkillSlot::FindSkill(int level) const {
    return FindRow(m_ListOfSkill, &SkillInfoData::INDEX, level);
}

// ---- Charging and reviving

void UIInGameSkillSlot::SetPause(bool isPause) {
    m_IsPause = isPause;
    // On auto, a charge that was held by the pause is cast at once, without waiting for the next
    // frame.
    if (!isPause) ActuationAutoSkill();
}

void UIInGameSkillSlot::FrameStep() {
    // A zero delta also holds back the auto cast below, not just the countdown.
    if (m_IsPause || Time::Delta() == 0) return;
    if (m_Type == kTYPE::Revive) return UpdateReviveTime();
    if (m_Type != kTYPE::Skill) return;

    // Auto spends whatever charge there is; by hand the button goes on filling, level by level, up
    // to m_MaxLevel.
    if (m_IsAuto && IsCharged()) {
        ActuationAutoSkill();
    } else if (m_CurrentLevel < m_MaxLevel) {
        UpdateCoolDownTime();
    }
}

void UIInGameSkillSlot::UpdateCoolDownTime() {
    if (!AdvanceCountdown()) return;

    // Shown anew, so that its clip starts afresh.
    m_RootOfChargingEffect->SetActive(false);
    m_RootOfChargingEffect->SetActive(true);
    // The level has not been raised yet, so IsCharged tells of the level before: going from 0 to 1
    // plays SkillCharging and sets off the Cooldown buffs, while 1 to 2 plays SkillCharging2 and
    // sets off none.
    PlayEffect(IsCharged() ? kSOUND_EFFECT::SkillCharging2 : kSOUND_EFFECT::SkillCharging);
    if (!IsCharged()) InGameManager::Instance().ActuationBuff(GetHeroIndex(), BuffInfoData::kIF_TYPE::Cooldown);
    if (IsInPool()) return;

    ++m_CurrentLevel;
    UpdateLevel();
    if (m_IsAuto) return ActuationAutoSkill();
    // A mark already being dragged takes on the new level, so the aim matches the charge.
    if (const auto skill = GetCurrentSkillData(); skill && m_SkillMark) m_SkillMark->UpdateSkill(skill);
    // At the top level there is no next skill, so the countdown is 0 and the gauge stays full.
    StartCountdown(GetNextCoolDown());
}

float UIInGameSkillSlot::GetNextCoolDown() const {
    const Row<SkillInfoData> next = FindSkill(m_CurrentLevel + 1);
    if (!next) return 0;

    const InGameManager& battle = InGameManager::Instance();
    const int boost = battle.GetHeroSkillBoostRate(next->HERO_INDEX);
    // A boost of 100 or more would leave no time or less than none, so one frame is used. Below
    // that, a COOLDOWN of 10 with a boost of 30 gives 10 - 3 = 7 before the talent boost.
    if (boost >= 100) return Time::kFRAME;
    return battle.CalcTalentSkillBoost(next->COOLDOWN + static_cast<float>(boost) / -100 * next->COOLDOWN);
}

void UIInGameSkillSlot::SetReviveTime(float time) {
    CancelSkill();
    // Set before the drawing calls, since the label shows the seconds only for type Revive.
    m_Type = kTYPE::Revive;
    ShowWaitingHero();
    StartCountdown(time);
}

void UIInGameSkillSlot::UpdateReviveTime() {
    if (!AdvanceCountdown()) return;
    // The button is a charged skill button again before the hero revives, so whatever Revive sets
    // off finds it ready.
    ResetSkillLevel();
    SkillFullCharing();
    if (HeroUnit* hero = InGameManager::Instance().GetHero(GetHeroIndex())) hero->Revive();
}

void UIInGameSkillSlot::StartCountdown(float seconds) {
    m_Duration = m_Time = seconds;
    UpdateGauge();
}

bool UIInGameSkillSlot::AdvanceCountdown() {
    m_Time -= Time::Delta();
    UpdateGauge();
    // The time may end below 0; the overshoot is dropped, as StartCountdown sets the next time
    // anew.
    return m_Time <= 0;
}

void UIInGameSkillSlot::DecreaseCooldown(float time) {
    if (m_Time <= 0) return;
    m_Time -= time;
    // Taking 5 from 3 seconds would give -2; one frame is left instead, so that AdvanceCountdown
    // ends it with the usual effects.
    if (m_Time <= 0) m_Time = Time::kFRAME;
}

void UIInGameSkillSlot::ResetSkillLevel() {
    if (m_Type == kTYPE::Lock) return;
    m_Type = kTYPE::Skill;
    // The level has to be 0 before GetNextCoolDown, which looks up the skill one level above it.
    m_CurrentLevel = kPREPARING_SKILL_INDEX;
    StartCountdown(GetNextCoolDown());
    UpdateLevel();
}

void UIInGameSkillSlot::SkillFullCharing() {
    if (m_Type == kTYPE::Lock) return;
    m_CurrentLevel = m_MaxLevel;
    // Zero fills the gauge. The type is left alone, so on a Revive button the next unpaused frame
    // finds the time used up and revives the hero.
    StartCountdown(0);
    UpdateLevel();
}

// ---- Casting

void UIInGameSkillSlot::ActuationAutoSkill() {
    if (m_Type == kTYPE::Lock || !m_IsAuto || !IsCharged()) return;
    InGameManager::Instance().ActuationSkill(GetCurrentSkillData());
    if (!IsInPool()) ResetSkillLevel();
}

void UIInGameSkillSlot::OnPress(bool pressed) {
    if (pressed && CanAim()) {
        // No mark appears yet, so a tap without a drag casts nothing: CastAtMark needs the mark
        // that OnDrag makes.
        m_IsTouchSkill = true;
    } else if (m_IsTouchSkill) {
        // A press that ends in any other way than by lifting the finger, as when focus is lost, casts nothing.
        if (Input::WasReleased()) CastAtMark();
        CancelSkill();
    }
}

void UIInGameSkillSlot::OnDrag(Vec2) {
    if (!m_IsTouchSkill) return;
    // Read before the mark is made, so the mark stays hidden in the call that creates it and can
    // show from the next drag on.
    const bool hasMark = m_SkillMark;
    if (!hasMark) {
        if (IsPointerOnButton() || !GetCurrentSkillData()) return;
        m_SkillMark = PoolManager::Instance().Pop<SkillMark>(&GetNode());
        m_SkillMark->UpdateSkill(GetCurrentSkillData());
        GameManager::Instance().Notify<UIInGameSkill>(kINGAME_SKILL_NOTIFY::ShowCancelArea);
    }

    const Vec2 aim = Input::Pointer() + Vec2{0, kCORRECTION_SKILL_COORDINATE};
    m_SkillMark->GetNode().SetWorldPosition(InGameManager::Instance().Camera()->ScreenToWorld(aim));
    m_SkillMark->GetNode().SetActive(hasMark && IsPointerOnField());
}

void UIInGameSkillSlot::CastAtMark() {
    GameManager& screens = GameManager::Instance();
    if (!IsCharged() || !m_SkillMark || !IsPointerOnField() || screens.HasKey<UIPause>()) return;
    // If the mark refuses the cast, the charge is kept, and OnPress still drops the aim.
    if (!m_SkillMark->Actuation() || IsInPool()) return;
    screens.Pop<UITutorialHand>();
    ResetSkillLevel();
}

void UIInGameSkillSlot::CancelSkill() {
    // Clears the flag as it tests it, so repeated calls, or calls with no aim running, do nothing.
    if (!std::exchange(m_IsTouchSkill, false)) return;
    if (m_SkillMark) m_SkillMark->DisposeObject();
    GameManager::Instance().Notify<UIInGameSkill>(kINGAME_SKILL_NOTIFY::HideCancelArea);
}

// ---- Looks

void UIInGameSkillSlot::UpdateLock() {
    m_Type = kTYPE::Lock;
    ShowWaitingHero();
    UpdateGauge();
}

void UIInGameSkillSlot::ShowWaitingHero() {
    m_CurrentLevel = kPREPARING_SKILL_INDEX;
    // Draws first, because the lines below replace some of what it sets: the background, the
    // owner's picture and the icon, which becomes the hero's.
    UpdateLevel();
    m_SpriteOfBG->sprite = BrightFace(kPREPARING_SKILL_INDEX);
    m_SpriteOfOwner->SetEnabled(false);
    SpriteManager::Instance().UpdateHeroIdleSprite(*m_SpriteOfIcon, GetHeroIndex());
}

void UIInGameSkillSlot::UpdateLevel() {
    const bool isReady = m_Type == kTYPE::Skill && IsCharged();
    m_LabelOfLevel->text = isReady ? Format("LV.{0}", m_CurrentLevel) : "";
    m_SpriteOfBG->alpha = m_SpriteOfIcon->alpha = isReady ? 1 : kREVIVE_OR_LOCK_WIDGET_ALPHA;
    m_RootOfReady->SetActive(isReady);

    m_SpriteOfGauge->sprite = BrightFace(m_CurrentLevel);
    m_SpriteOfBG->sprite = DimFace(m_CurrentLevel);
    // Hero indexes count from 1, so hero 3 takes entry 2; a charged hero beyond the list makes
    // at() throw.
    m_SpriteOfGauge->color = m_SpriteOfBG->color = IsCharged() ? kHERO_COLORS.at(GetHeroIndex() - 1) : kWHITE;
    m_SpriteOfOwner->SetEnabled(true);
    // Level 0 has no skill of its own, so the icon of level 1 stands in.
    SpriteManager::Instance().UpdateSkillIcon(*m_SpriteOfIcon, GetHeroIndex(), std::max(m_CurrentLevel, 1));
}

void UIInGameSkillSlot::UpdateGauge() {
    // With 3 of 12 seconds left this is 0.25, and the gauge is 0.75 full. A lock shows it empty,
    // and a zero duration shows it full without dividing by zero.
    const float left = m_Type == kTYPE::Lock ? 1 : m_Duration > 0 ? Clamp01(m_Time / m_Duration) : 0;
    m_SpriteOfGauge->fill = m_SpriteOfBar->fill = 1 - left;
    // Rounds up, so 2.1 seconds reads 3 and the label goes blank only when the time is up.
    m_LabelOfRevive->text = m_Type == kTYPE::Revive && m_Time > 0 ? std::to_string(ToInt(std::ceil(m_Time))) : "";
}

}  // namespace game
