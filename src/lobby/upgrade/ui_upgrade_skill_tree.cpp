/*
 * Sets one hero's skills and buffs on a circle, describes the one touched and spends skill points
 * on it. UpdateUI builds the slots for a hero. A touched slot then answers in two ways: through
 * OnSelectedSkill, which fills in the text and the button, and, if unlocked, through
 * ReceiveObject, which makes it m_SelectedSlot. OnTouchUpgrade works on that slot, and its request
 * ends in ShowLevelUp, which redraws what has changed and notifies UIUpgrade and UILobbyButton.
 */
#include "lobby/upgrade/ui_upgrade_skill_tree.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/button_looks.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/upgrade/ui_upgrade_skill_slot.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

constexpr int kTEXT_ABOUT_SKILL_POINTS = 40100;

constexpr float kFIRST_SKILL_ANGLE = 90;
constexpr float kFIRST_BUFF_ANGLE = -90;
// Five skills stand at 90, 54, 18, -18 and -54 degrees, and five buffs go on from -90 to -234. A
// sixth in either branch would land on the first slot of the other.
constexpr float kANGLE_STEP = -36;
/// The buff that the first of the buffs' lines leads to.
constexpr int kFIRST_LINKED_BUFF = 2;

bool IsUnlocked(const Lease<UIUpgradeSkillSlot>& slot) {
    return slot->IsActive();
}

// An index outside the list is passed over, which UpdateLine counts on for slots that have no
// line.
void LightLine(const std::vector<Ref<Sprite>>& lines, int index, bool isLit) {
    if (index >= 0 && index < std::ssize(lines)) lines[index]->SetEnabled(isLit);
}

}  // namespace

REGISTER_COMPONENT(UIUpgradeSkillTree);

void UIUpgradeSkillTree::Initialization() {
    SLayer::Initialization();
    PoolManager::Instance().Create<UIUpgradeSkillSlot>(Constants::kPREFAB_UI_LOBBY_UPGRADE_SKILL_SLOT, 1);
    m_LabelOfDesc->text.clear();
}

void UIUpgradeSkillTree::UpdateUI(int heroIndex) {
    m_HeroIndex = heroIndex;
    m_RootOfFocus->SetActive(true);
    m_RootOfButton->SetActive(false);
    CreateSkill();
    CreateBuff();
    UpdateSP();
    UpdateHeroSymbol();
    // Comes after both branches are made, as it reads the locks of their slots.
    UpdateLine();
}

void UIUpgradeSkillTree::OnEscapeEvent() {
    // The tree does not close itself: UIUpgrade does it, and brings back the rows of the other
    // heroes as well.
    GameManager::Instance().Notify<UIUpgrade>(kUPGRADE_NOTIFY::HideSkillTree);
}

void UIUpgradeSkillTree::Notify(EnumValue value) {
    if (value.As<kNOTIFY>() != kNOTIFY::RefreshSP) return;
    // The slot in focus also repeats its touch here, which renews the description and the button.
    for (const auto& slot : m_ListOfSkill) slot->CheckUnlock();
    for (const auto& slot : m_ListOfBuff) slot->CheckUnlock();
    UpdateSP();
    UpdateLine();
}

void UIUpgradeSkillTree::ReceiveObject(EnumValue value, SObject* object) {
    if (value.As<kNOTIFY>() != kNOTIFY::SelectSlot) return;
    if (m_SelectedSlot) m_SelectedSlot->SetFocus(false);
    // The new slot sets its own focus after this call. An object of another type leaves nothing
    // selected.
    m_SelectedSlot = dynamic_cast<UIUpgradeSkillSlot*>(object);
}

void UIUpgradeSkillTree::DisposeObject() {
    SLayer::DisposeObject();
    // The selection points at one of the slots below, so it is dropped before they go.
    m_SelectedSlot = nullptr;
    GameManager::DisposeObjectList(m_ListOfSkill);
    GameManager::DisposeObjectList(m_ListOfBuff);
}

// The circle

UIUpgradeSkillTree::Slots UIUpgradeSkillTree::CreateBranch(const auto& rows, bool isBuff, float firstAngle) {
    Slots branch;
    for (const auto& row : rows) {
        // The size of the branch is the place of the new slot: the third skill finds 2 there and
        // gets 90 - 72 = 18 degrees.
        UIUpgradeSkillSlot& slot = MakeSlot(firstAngle + kANGLE_STEP * static_cast<float>(branch.size()));
        slot.UpdateUI(row, isBuff, std::bind_front(&UIUpgradeSkillTree::OnSelectedSkill, this));
        branch.emplace_back(&slot);
    }
    return branch;
}

void UIUpgradeSkillTree::CreateSkill() {
    m_ListOfSkill = CreateBranch(InGameManager::Instance().GetActiveSkillList(m_HeroIndex), false, kFIRST_SKILL_ANGLE);
}

void UIUpgradeSkillTree::CreateBuff() {
    m_ListOfBuff = CreateBranch(InGameManager::Instance().GetBuffSkillList(m_HeroIndex), true, kFIRST_BUFF_ANGLE);
}

UIUpgradeSkillSlot& UIUpgradeSkillTree::MakeSlot(float angle) const {
    UIUpgradeSkillSlot& slot = *PoolManager::Instance().Pop<UIUpgradeSkillSlot>(m_TransOfSkillTree);
    const float radians = angle * std::numbers::pi_v<float> / 180;
    // Sine goes to x and cosine to y, so 0 degrees lies along +y and 90 along +x, at (kRADIUS, 0).
    slot.GetNode().SetLocalPosition(kRADIUS * Vec2{std::sin(radians), std::cos(radians)});
    return slot;
}

void UIUpgradeSkillTree::UpdateHeroSymbol() {
    SpriteManager::Instance().UpdateHeroSymbol(*m_SpriteOfSymbolBG, *m_SpriteOfSymbol, m_HeroIndex);
    m_SpriteOfSky->sprite = Format("tree_sky_{0}", m_HeroIndex);
}

void UIUpgradeSkillTree::UpdateSP() {
    m_LabelOfSP->text = std::to_string(DataManager::Instance().GetHeroSP(m_HeroIndex));
}

void UIUpgradeSkillTree::UpdateLine() {
    m_RootOfConnectSkill->SetActive(std::ranges::any_of(m_ListOfSkill, IsUnlocked));
    m_RootOfConnectBuff->SetActive(std::ranges::any_of(m_ListOfBuff, IsUnlocked));

    for (int i = 1; i < std::ssize(m_ListOfSkill); ++i) {
        LightLine(m_ListOfSkillLine, i - 1, m_ListOfSkill[i]->IsActive());
    }
    for (const auto& slot : m_ListOfBuff) {
        LightLine(m_ListOfBuffLine, slot->GetData().INDEX - kFIRST_LINKED_BUFF, slot->IsActive());
    }
}

// The description and its button

void UIUpgradeSkillTree::OnSelectedSkill(const BaseSkillData& data, bool isBuff) {
    const DataManager& player = DataManager::Instance();
    const bool isUnlocked = player.GetHeroLevel(data.HERO_INDEX) >= data.NEED_LEVEL;
    const bool isAffordable = isUnlocked && player.HasHeroSP(data.HERO_INDEX);

    m_RootOfFocus->SetActive(false);
    m_RootOfHint->SetActive(!isUnlocked);
    // A locked slot does not replace m_SelectedSlot. Hiding the button keeps a touch on it from
    // raising the slot that was selected before.
    m_RootOfButton->SetActive(isUnlocked);
    m_SpriteOfUpgradeButton->sprite = isAffordable ? kSPRITE_UPGRADE_READY : kSPRITE_UPGRADE_LOCKED;
    if (!isUnlocked) {
        m_LabelOfDesc->text.clear();
    } else if (isBuff) {
        InGameManager::Instance().UpdateBuffValue(*m_LabelOfDesc, data.HERO_INDEX, data.INDEX);
    } else {
        InGameManager::Instance().UpdateSkillValue(*m_LabelOfDesc, data.HERO_INDEX, data.INDEX);
    }
}

void UIUpgradeSkillTree::OnTouchSymbol() {
    m_LabelOfDesc->text = BundleText(kTEXT_ABOUT_SKILL_POINTS);
    m_RootOfHint->SetActive(false);
    // The earlier slot stays selected while the symbol is described, so the button has to go here
    // too.
    m_RootOfButton->SetActive(false);
    m_RootOfFocus->SetActive(true);
}

void UIUpgradeSkillTree::OnTouchUpgrade() {
    if (!m_SelectedSlot) return;
    PlayEffect(kSOUND_EFFECT::SpUpgrade);

    const BaseSkillData& data = m_SelectedSlot->GetData();
    const int level = m_SelectedSlot->GetLevel();
    // A point and a level to spare are both needed: with a MAX_LEVEL of 5, level 4 may ask for 5,
    // and level 5 stops here.
    if (!DataManager::Instance().HasHeroSP(data.HERO_INDEX) || level >= data.MAX_LEVEL) return;

    const auto done = [this] { ShowLevelUp(); };
    if (m_SelectedSlot->IsBuff()) {
        NetworkManager::Instance().ReqBuffLevelUp(data.HERO_INDEX, data.INDEX, level + 1, done);
    } else {
        NetworkManager::Instance().ReqSkillLevelUp(data.HERO_INDEX, data.INDEX, level + 1, done);
    }
}

// Needs m_SelectedSlot to be still the slot that the request was made for.
void UIUpgradeSkillTree::ShowLevelUp() {
    m_SelectedSlot->ShowLevelUp();
    UpdateSP();
    UpdateLine();
    // Called directly, not through the slot's OnTouch, so the text and the button follow the new
    // level and the points left without another click sound or selection.
    OnSelectedSkill(m_SelectedSlot->GetData(), m_SelectedSlot->IsBuff());
    GameManager::Instance().Notify<UIUpgrade>(kUPGRADE_NOTIFY::RefreshSP);
    GameManager::Instance().Notify<UILobbyButton>(kLOBBY_BUTTON_NOTIFY::CheckUpgradeHero);
}

}  // namespace game
