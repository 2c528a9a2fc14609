#pragma once

#include <string>
#include <vector>

#include "framework/core/s_layer.h"
#include "framework/popups/base_ad_data.h"

namespace widgets {
class Picture;
class ScrollView;
}  // namespace widgets

namespace Kelvarine {

/// One advertisement of the quit popup: a picture from the bundle "Ads" that opens its page.
class UIQuitBanner final : public SObject {
public:
    void UpdateUI(const BaseAdData& data);
    void OnBtn();
    void DisposeObject() override;

private:
    Ref<Picture> m_Texture;
    BaseAdData m_Data;

    BOOST_DESCRIBE_CLASS(UIQuitBanner, (SObject), (OnBtn), (), (m_Texture))
};

/// A last look at some other games, above the button that quits this one.
class UIQuitPopup final : public SLayer {
public:
    /// `callback` runs just before the game quits.
    void UpdateUI(const std::vector<BaseAdData>& list, Action callback);

    void OnBtnExit();
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    float kCELL_SY = 275;  // y of the first banner
    float kCELL_HEIGHT = 220;
    std::string kBANNER_TEMPLATE;
    Ref<ScrollView> m_ScrollView;
    Action m_QuitCallback;
    std::vector<Ref<UIQuitBanner>> m_List;

    BOOST_DESCRIBE_CLASS(UIQuitPopup, (SLayer), (OnBtnExit), (),
                         (kCELL_SY, kCELL_HEIGHT, kBANNER_TEMPLATE, m_ScrollView))
};

}  // namespace Kelvarine
