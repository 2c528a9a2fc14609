/*
 * Prepares a message while its root is hidden, reveals it after the delay, and returns the toast
 * to its pool when the clip calls EndCallback.
 */
#include "framework/popups/ui_toast.h"

#include "engine/scene/register.h"
#include "framework/core/pool_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/yield_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace Kelvarine {

REGISTER_COMPONENT(UIToast);

void UIToast::Show(const std::string& text, float delay) {
    // A toast from the pool may still have its root active, which would show the message before
    // its delay.
    m_Root->SetActive(false);
    SLayer::Show();
    m_LabelText->text = text;
    m_LabelText->MakePixelPerfect();
    // Measured after the text is set: a height of 40 with a padding of 10 gives 60.
    m_SpriteBG->size.y = m_LabelText->Height() + 2 * kPADDING;
    StartRoutine(ShowRootAfter(delay));
}

void UIToast::Show(int textCode, float delay, bool useLocalData) {
    Show(useLocalData ? LocalText(textCode) : BundleText(textCode), delay);
}

void UIToast::DisposeObject() {
    PoolManager::Instance().Push<UIToast>(this);
}

Routine UIToast::ShowRootAfter(float delay) {
    if (delay > 0) co_await YieldManager::Instance().GetYield(delay);
    m_Root->SetActive(true);
}

}  // namespace Kelvarine
