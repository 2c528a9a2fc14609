#pragma once

#include <vector>

#include "data/notifications.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// The tab bar. A tab's screen is opened on its first visit and afterwards only hidden and shown, so it keeps its
/// state. In the lobby the back key comes here, and asks whether to quit.
class UILobbyButton final : public SLayer {
public:
    using kNOTIFY = kLOBBY_BUTTON_NOTIFY;
    enum class kTAB { None = -1, Shop, Upgrade, Chapter, Relic, Talent };

    void Initialization() override;
    void Show() override;
    void Hide() override;
    void OnEscapeEvent() override;
    void Notify(EnumValue value) override;

    void OnTouchShop();
    void OnTouchUpgrade();
    void OnTouchChapter();
    void OnTouchRelic();
    void OnTouchTalent();

private:
    template <class T>
    void Select(kTAB tab, std::string_view path);
    template <class T>
    void ShowUI(std::string_view path);
    void SetTabShown(bool isShown) const;
    void UpdateToggleState(kTAB tab);

    void CheckBadges();
    void CheckAdShopBox();
    void CheckUpgradeHero();
    void CheckNewRelic();

    float kWIDTH_ON = 196;
    float kWIDTH_OFF = 131;
    std::vector<Ref<Toggle>> m_Toggles;  // in the order of kTAB
    Ref<Sprite> m_SpriteOfNewAdsShowBox;
    Ref<Sprite> m_SpriteOfNewUpgradeHero;
    Ref<Sprite> m_SpriteOfNewRelic;
    kTAB m_Tab = kTAB::None;

    BOOST_DESCRIBE_CLASS(UILobbyButton, (SLayer),
                         (OnTouchShop, OnTouchUpgrade, OnTouchChapter, OnTouchRelic, OnTouchTalent), (),
                         (kWIDTH_ON, kWIDTH_OFF, m_Toggles, m_SpriteOfNewAdsShowBox, m_SpriteOfNewUpgradeHero,
                          m_SpriteOfNewRelic))
};

}  // namespace game
