#pragma once

#include <string>
#include <vector>

#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// One look of a message box's button.
struct UIPopUpSpriteButtonData {
    std::string m_ButtonSpriteName;
    float m_PosX = 0;       // of the label
    std::string m_Explain;  // for whoever edits the template
};
BOOST_DESCRIBE_STRUCT(UIPopUpSpriteButtonData, (), (m_ButtonSpriteName, m_PosX, m_Explain))

/// A pooled button of a message box: it runs its action, and then closes the box.
class UIPopUpButton final : public SLayer {
public:
    void UpdateUI(Vec2 pos, std::string buttonText, int spriteIndex, Action callback, Action popUpExit);
    void OnTouchButton();
    void DisposeObject() override;

private:
    Ref<Button> m_Button;
    Ref<Label> m_ButtonLabelText;
    Ref<Sprite> m_ButtonSprite;
    std::vector<UIPopUpSpriteButtonData> m_ButtonSpriteList;
    Action m_Callback;
    Action m_PopUpExit;

    BOOST_DESCRIBE_CLASS(UIPopUpButton, (SLayer), (OnTouchButton), (),
                         (m_Button, m_ButtonLabelText, m_ButtonSprite, m_ButtonSpriteList))
};

/// A message box: a text over one or two buttons. It is pooled rather than on the layer stack, so several can be open,
/// and it gets the back key before any screen does. Set it up, then Show it.
///
/// Each text comes in three forms: as it is, by its id in the local table, and by its id in the server table.
class UIPopUp final : public SLayer {
public:
    void MainStringText(std::string text);
    void MainLocalText(int id);
    void MainBundleText(int id);

    // `spriteIndex` is Constants::kPOPUP_CONFIRM_BUTTON or kPOPUP_CANCEL_BUTTON. The action may be empty.
    void ButtonStringSetting(std::string text, int spriteIndex, Action callback);
    void ButtonLocalSetting(int id, int spriteIndex, Action callback);
    void ButtonBundleSetting(int id, int spriteIndex, Action callback);
    void LeftButtonStringSetting(std::string text, int spriteIndex, Action callback);
    void LeftButtonLocalSetting(int id, int spriteIndex, Action callback);
    void LeftButtonBundleSetting(int id, int spriteIndex, Action callback);
    void RightButtonStringSetting(std::string text, int spriteIndex, Action callback);
    void RightButtonLocalSetting(int id, int spriteIndex, Action callback);
    void RightButtonBundleSetting(int id, int spriteIndex, Action callback);

    /// Runs when the back key closes the box.
    void EscapeEventSetting(Action callback) { m_EscapeCallback = std::move(callback); }
    /// Runs however the box closes.
    void DisposeEventSetting(Action callback) { m_DisposeCallback = std::move(callback); }
    /// For a question that must be answered: the back key does nothing.
    void DontEscapeEvent(bool flag) { m_IsDontEscapeEvent = flag; }

    void Show() override;
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    void AddButton(Vec2 pos, std::string text, int spriteIndex, Action callback);

    Ref<Label> m_LabelText;
    Ref<Node> m_RootOfButtons;
    Vec2 m_OneButtonPos{0};
    std::vector<Vec2> m_TwoButtonPos{2, Vec2{0}};  // left, right
    std::vector<Lease<UIPopUpButton>> m_ButtonList;
    bool m_IsDontEscapeEvent = false;
    Action m_DisposeCallback;
    Action m_EscapeCallback;

    BOOST_DESCRIBE_CLASS(UIPopUp, (SLayer), (), (), (m_LabelText, m_RootOfButtons, m_OneButtonPos, m_TwoButtonPos))
};

}  // namespace game
