/*
 * Shows a card with a countdown in place of an ad and reports whether it was watched to the end.
 * OpenAdSheet opens the sheet and starts the routine, which updates the text and bar once a frame
 * and at last swaps the skip button for the finish button. Which of the two is active is also the
 * sheet's record of whether the ad counts as watched.
 */
#include <cmath>

#include "engine/scene/register.h"
#include "platform/sheets/sheet.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace platform {

using namespace widgets;

/// The card that plays in place of an ad. It can be closed at any time, but only counts as watched once its countdown
/// is over: from then on every way out accepts.
class AdSheet final : public Sheet {
public:
    void Play(bool isRewarded) { StartRoutine(CountDown(isRewarded)); }

private:
    static constexpr int kLOCAL_TEXT_REWARD_IN = 8203;
    static constexpr int kLOCAL_TEXT_ENDS_IN = 8204;
    static constexpr int kLOCAL_TEXT_REWARD_EARNED = 8205;
    static constexpr int kLOCAL_TEXT_THANKS = 8206;
    static constexpr int kLOCAL_TEXT_FORFEIT = 8207;
    static constexpr int kLOCAL_TEXT_SKIP = 8208;
    static constexpr int kLOCAL_TEXT_COLLECT = 8209;
    static constexpr int kLOCAL_TEXT_CONTINUE = 8210;

    Routine CountDown(bool isRewarded) {
        m_SkipLabel->text = Text(isRewarded ? kLOCAL_TEXT_FORFEIT : kLOCAL_TEXT_SKIP);
        m_FinishLabel->text = Text(isRewarded ? kLOCAL_TEXT_COLLECT : kLOCAL_TEXT_CONTINUE);
        for (float left = kDURING; left > 0; left -= Time::RealDelta()) {
            // Rounding up keeps a 0 from being shown while time is left. With 2.4 of 3 seconds to
            // go, the text says 3 and the bar stands at 0.2.
            const std::string seconds = std::to_string(ToInt(std::ceil(left)));
            m_Status->text = Text(isRewarded ? kLOCAL_TEXT_REWARD_IN : kLOCAL_TEXT_ENDS_IN, seconds);
            m_Bar->fill = 1 - left / kDURING;
            co_await NextFrame{};
        }
        m_Status->text = Text(isRewarded ? kLOCAL_TEXT_REWARD_EARNED : kLOCAL_TEXT_THANKS);
        // The loop ends without drawing its last step, so the full bar is set here.
        m_Bar->fill = 1;
        m_Skip->SetActive(false);
        m_Finish->SetActive(true);
    }

    // Going back accepts once the finish button is active, and refuses before that. The routine
    // does not hide that button at its start, so the template has to begin with it inactive.
    void OnBack() override { Close(m_Finish->IsActiveSelf()); }

    float kDURING = 3;  // seconds
    Ref<Label> m_Status;
    Ref<Sprite> m_Bar;
    Ref<Node> m_Skip;
    Ref<Label> m_SkipLabel;
    Ref<Node> m_Finish;
    Ref<Label> m_FinishLabel;

    BOOST_DESCRIBE_CLASS(AdSheet, (Sheet), (), (),
                         (kDURING, m_Status, m_Bar, m_Skip, m_SkipLabel, m_Finish, m_FinishLabel))
};

REGISTER_COMPONENT(AdSheet);

void OpenAdSheet(bool isRewarded, SheetAnswer answer) {
    Sheet::Open<AdSheet>("AdSheet", std::move(answer)).Play(isRewarded);
}

}  // namespace platform
