/*
 * Switches between the five tab screens and keeps the badges on the bar. A touch goes through
 * Select, which hides the screen named by m_Tab, shows or pushes the new one, and then records the
 * tab and lays the bar out again. Showing or hiding the bar does the same to the open tab. Through
 * Notify other code can open the shop or have a single badge checked again.
 */
#include "lobby/shell/ui_lobby_button.h"

#include <algorithm>

#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "lobby/popups/popup_manager.h"
#include "lobby/relic/relic_rules.h"
#include "widgets/sprite.h"
#include "widgets/toggle.h"

namespace game {
namespace {

using namespace Constants;

constexpr int kLOCAL_TEXT_QUIT_QUESTION = 10210;

// Turns a run-time flag into one of two calls, so that the switch in SetTabShown has to pick only
// the screen's type.
template <class T>
void SetShown(bool isShown) {
    isShown ? GameManager::Instance().Show<T>() : GameManager::Instance().Hide<T>();
}

}  // namespace

REGISTER_COMPONENT(UILobbyButton);

void UILobbyButton::Initialization() {
    SLayer::Initialization();
    // The lobby starts on the chapter tab. As m_Tab is still None, there is no screen to hide and
    // no sound.
    OnTouchChapter();
    CheckBadges();
}

void UILobbyButton::Show() {
    SLayer::Show();
    SetTabShown(true);
    // Follows the base call, because the checks return at once while the bar's node is inactive.
    CheckBadges();
}

void UILobbyButton::Hide() {
    SLayer::Hide();
    SetTabShown(false);
}

void UILobbyButton::OnEscapeEvent() {
    PopupManager::Instance().ShowPopup(LocalText(kLOCAL_TEXT_QUIT_QUESTION), [] { UtilManager::Instance().KillApp(); });
}

void UILobbyButton::Notify(EnumValue value) {
    // The value is matched by its name, and one that is not in kNOTIFY is ignored.
    const auto code = EnumFromName<kNOTIFY>(value.Name());
    if (!code) return;
    switch (*code) {
        // A touch would have switched the toggle on already. Here it must be done by hand, and
        // first, since the layout takes its widths from the toggles. The front toggle is the
        // shop's, as the list follows kTAB.
        case kNOTIFY::ShowShop: m_Toggles.front()->SetValue(true); return OnTouchShop();
        case kNOTIFY::CheckAdShopBox: return CheckAdShopBox();
        case kNOTIFY::CheckUpgradeHero: return CheckUpgradeHero();
        case kNOTIFY::CheckNewRelic: return CheckNewRelic();
    }
}

// Tabs

void UILobbyButton::OnTouchShop() {
    Select<UIShop>(kTAB::Shop, kPREFAB_UI_LOBBY_SHOP);
}

void UILobbyButton::OnTouchUpgrade() {
    Select<UIUpgrade>(kTAB::Upgrade, kPREFAB_UI_LOBBY_UPGRADE);
}

void UILobbyButton::OnTouchChapter() {
    Select<UIChapter>(kTAB::Chapter, kPREFAB_UI_LOBBY_CHAPTER);
}

void UILobbyButton::OnTouchRelic() {
    Select<UIRelic>(kTAB::Relic, kPREFAB_UI_LOBBY_RELIC);
}

void UILobbyButton::OnTouchTalent() {
    Select<UITalent>(kTAB::Talent, kPREFAB_UI_LOBBY_TALENT);
}

template <class T>
void UILobbyButton::Select(kTAB tab, std::string_view path) {
    // A touch on the open tab changes nothing. Below, the order matters: ShowUI hides the old
    // screen by m_Tab, so UpdateToggleState may overwrite that only afterwards.
    if (m_Tab == tab) return;
    ShowUI<T>(path);
    UpdateToggleState(tab);
}

template <class T>
void UILobbyButton::ShowUI(std::string_view path) {
    SetTabShown(false);
    GameManager& screens = GameManager::Instance();
    screens.HasKey<T>() ? screens.Show<T>() : screens.Push<T>(path);
}

void UILobbyButton::SetTabShown(bool isShown) const {
    switch (m_Tab) {
        case kTAB::None: return;
        case kTAB::Shop: return SetShown<UIShop>(isShown);
        case kTAB::Upgrade: return SetShown<UIUpgrade>(isShown);
        case kTAB::Chapter: return SetShown<UIChapter>(isShown);
        case kTAB::Relic: return SetShown<UIRelic>(isShown);
        case kTAB::Talent: return SetShown<UITalent>(isShown);
    }
}

void UILobbyButton::UpdateToggleState(kTAB tab) {
    if (m_Tab != kTAB::None) PlayEffect(kSOUND_EFFECT::MoveTap);
    m_Tab = tab;

    // Lays the toggles out from the left edge, with the origin in the middle. With the default
    // widths, a screen 720 wide and the third tab on, they stand at -360, -229, -98, 98 and 229,
    // and the row ends at 360, since 196 + 4 * 131 = 720.
    float x = -GameManager::Instance().GameScreenSize.x / 2;
    for (const Ref<Toggle>& toggle : m_Toggles) {
        const float width = toggle->GetValue() ? kWIDTH_ON : kWIDTH_OFF;
        toggle->GetNode().SetLocalPosition({x, 0});
        toggle->GetComponent<Widget>()->size.x = width;
        // Must follow the change of width, to which the toggle is fitted.
        toggle->FitToWidget();
        x += width;
    }
}

// Badges. A hidden bar leaves them be, since Show checks them all again.

void UILobbyButton::CheckBadges() {
    CheckAdShopBox();
    CheckUpgradeHero();
    CheckNewRelic();
}

void UILobbyButton::CheckAdShopBox() {
    if (!GetNode().IsActiveSelf()) return;
    const DataManager& data = DataManager::Instance();
    // Either box at zero or below is enough for the badge.
    m_SpriteOfNewAdsShowBox->SetEnabled(data.GetRemainAdBox(kSHOP_UNIQUE_BOX_INDEX) <= 0 ||
                                        data.GetRemainAdBox(kSHOP_LEGEND_BOX_INDEX) <= 0);
}

void UILobbyButton::CheckUpgradeHero() {
    if (!GetNode().IsActiveSelf()) return;
    const DataManager& data = DataManager::Instance();
    m_SpriteOfNewUpgradeHero->SetEnabled(data.HasHeroSP() || data.IsHeroLevelUpPossible());
}

void UILobbyButton::CheckNewRelic() {
    if (!GetNode().IsActiveSelf()) return;
    const auto canOpen = [](const auto& grade) { return CanOpenChest(grade.value); };
    const auto canLevelUp = [](const auto& relic) { return CanLevelUpRelic(*relic); };
    // Relics are looked through only if no chest can be opened, as the first hit settles it.
    // Without relics the second test is false.
    m_SpriteOfNewRelic->SetEnabled(std::ranges::any_of(kMEMBERS_OF<ChestInfoData::kGRADE>, canOpen) ||
                                   std::ranges::any_of(DataManager::Instance().GetRelicDatas(), canLevelUp));
}

}  // namespace game
