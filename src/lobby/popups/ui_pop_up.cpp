/*
 * Builds a message box from pooled parts and takes it apart again when it closes. The setters put
 * in the text and add buttons, and Show then registers the box with GameManager and displays it. A
 * touched button runs its own action and then the exit that AddButton gave it, which leads to
 * UIPopUp::DisposeObject; the back key gets there through OnEscapeEvent. That method clears the
 * box's settings and returns buttons and box to their pools, so a box has to be set up anew for
 * every use.
 */
#include "lobby/popups/ui_pop_up.h"

#include "data/template_paths.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/text/text_manager.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

REGISTER_COMPONENT(UIPopUpButton);
REGISTER_COMPONENT(UIPopUp);

void UIPopUpButton::UpdateUI(Vec2 pos, std::string buttonText, int spriteIndex, Action callback, Action popUpExit) {
    // An index outside the template's list throws here, before anything on the button has changed.
    const UIPopUpSpriteButtonData& look = m_ButtonSpriteList.at(spriteIndex);
    GetNode().SetLocalPosition(pos);
    m_ButtonLabelText->text = std::move(buttonText);
    // The look also shifts the label sideways, to suit its sprite.
    m_ButtonLabelText->GetNode().SetLocalPosition({look.m_PosX, 0});
    m_ButtonSprite->sprite = look.m_ButtonSpriteName;
    m_Callback = std::move(callback);
    m_PopUpExit = std::move(popUpExit);
}

void UIPopUpButton::OnTouchButton() {
    // Taken first: the action may close this box, and hand the button to another.
    Action exit = std::exchange(m_PopUpExit, nullptr);
    RunOnce(m_Callback);
    RunOnce(exit);
}

void UIPopUpButton::DisposeObject() {
    // Cleared so that a button waiting in the pool holds on to nothing its actions captured.
    m_Callback = m_PopUpExit = nullptr;
    ReturnToPool();
}

void UIPopUp::MainStringText(std::string text) {
    m_LabelText->text = std::move(text);
}

void UIPopUp::MainLocalText(int id) {
    MainStringText(LocalText(id));
}

void UIPopUp::MainBundleText(int id) {
    MainStringText(BundleText(id));
}

void UIPopUp::ButtonStringSetting(std::string text, int spriteIndex, Action callback) {
    AddButton(m_OneButtonPos, std::move(text), spriteIndex, std::move(callback));
}

void UIPopUp::ButtonLocalSetting(int id, int spriteIndex, Action callback) {
    ButtonStringSetting(LocalText(id), spriteIndex, std::move(callback));
}

void UIPopUp::ButtonBundleSetting(int id, int spriteIndex, Action callback) {
    ButtonStringSetting(BundleText(id), spriteIndex, std::move(callback));
}

void UIPopUp::LeftButtonStringSetting(std::string text, int spriteIndex, Action callback) {
    // Index 0 is the left place and 1 the right, and at() throws if the template gives fewer.
    AddButton(m_TwoButtonPos.at(0), std::move(text), spriteIndex, std::move(callback));
}

void UIPopUp::LeftButtonLocalSetting(int id, int spriteIndex, Action callback) {
    LeftButtonStringSetting(LocalText(id), spriteIndex, std::move(callback));
}

void UIPopUp::LeftButtonBundleSetting(int id, int spriteIndex, Action callback) {
    LeftButtonStringSetting(BundleText(id), spriteIndex, std::move(callback));
}

void UIPopUp::RightButtonStringSetting(std::string text, int spriteIndex, Action callback) {
    AddButton(m_TwoButtonPos.at(1), std::move(text), spriteIndex, std::move(callback));
}

void UIPopUp::RightButtonLocalSetting(int id, int spriteIndex, Action callback) {
    RightButtonStringSetting(LocalText(id), spriteIndex, std::move(callback));
}

void UIPopUp::RightButtonBundleSetting(int id, int spriteIndex, Action callback) {
    RightButtonStringSetting(BundleText(id), spriteIndex, std::move(callback));
}

void UIPopUp::AddButton(Vec2 pos, std::string text, int spriteIndex, Action callback) {
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIPopUpButton>(Constants::kPREFAB_UI_POPUP_BUTTON, 2);
    UIPopUpButton* button = pools.Pop<UIPopUpButton>(m_RootOfButtons);
    // The box then stays without this button, and the callback is lost.
    if (!button) return;

    // The exit holds a lease on the box and tests it, because the button's action runs first and
    // may have closed the box already.
    button->UpdateUI(pos, std::move(text), spriteIndex, std::move(callback), [box = Lease<UIPopUp>(this)] {
        if (box) box->DisposeObject();
    });
    button->Show();
    // Kept so that DisposeObject can give the button back. A second button for the same place is
    // added on top and does not replace the first.
    m_ButtonList.emplace_back(button);
}

void UIPopUp::Show() {
    GameManager::Instance().AddPopup(this);
    SLayer::Initialization();
    SLayer::Show();
}

void UIPopUp::OnEscapeEvent() {
    if (m_IsDontEscapeEvent) return;
    // Has to precede DisposeObject, which clears this callback.
    RunOnce(m_EscapeCallback);
    DisposeObject();
}

void UIPopUp::DisposeObject() {
    // Runs while the box still has its text and buttons, and after the action of the button or
    // back key that closed it.
    RunOnce(m_DisposeCallback);
    // The next user of this pooled box would otherwise inherit a back key that does nothing.
    m_IsDontEscapeEvent = false;
    m_EscapeCallback = nullptr;
    GameManager::Instance().RemovePopup(this);
    GameManager::DisposeObjectList(m_ButtonList);
    ReturnToPool();
}

}  // namespace game
