/*
 * Plays one run, from the chapter tab until the battle screen has closed. Play waits until some
 * screen asks for an answer, gives it, and waits again, with one method for each kind of screen.
 * Fight adds an entry for each wave, and ChooseAbility reads the last of them to see whether the
 * heroes need healing. Whether the run was won is worked out at the end, from the player's record
 * or, for a replay, from the waves.
 */
#include "campaign/run.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/manager/in_game_manager.h"
#include "battle/screens/hud/ui_in_game_skill.h"
#include "battle/screens/ui_in_game.h"
#include "battle/screens/wave_break/ui_ability.h"
#include "battle/screens/wave_break/ui_dealer.h"
#include "battle/units/base_unit.h"
#include "campaign/aim.h"
#include "campaign/hand.h"
#include "campaign/wave_watch.h"
#include "data/data_manager.h"
#include "data/notifications.h"

namespace campaign {

using namespace game;
using kABILITY = AbilityData::kABILITY;

namespace {

constexpr auto kSKILL_BUTTON = "UIInGameSkillSlot.OnPress";
constexpr auto kABILITY_CARD = "UIAbilitySlot.OnTouch";
constexpr auto kDEALER_CARD = "UIDealerSlot.OnTouchBuy";

/// A cast takes a person this long: to decide, and then to drag.
constexpr float kTHINKING_TIME = 0.3f;
constexpr int kDRAG_FRAMES = 18;

/// With less of their health than this, the heroes need healing before all else.
constexpr float kHURT = 0.6f;
/// Otherwise, what lasts for the whole run comes first.
constexpr kABILITY kFAVOURITES[] = {kABILITY::WaveMagic, kABILITY::WaveMagic2, kABILITY::SummonA,
                                    kABILITY::SummonB,   kABILITY::AddAttack,  kABILITY::SkillBoost,
                                    kABILITY::AddMagic,  kABILITY::Revive,     kABILITY::TemporaryShield,
                                    kABILITY::Heal,      kABILITY::Gold,       kABILITY::Key};

/// Gems are kept for the talents.
bool IsWillingToPay(kPAY pay, int price) {
    // Gold is read anew at each call, so Trade, which asks before every card, goes by what is left
    // at that moment.
    return pay == kPAY::None || (pay == kPAY::Gold && DataManager::Instance().GetItemCount(pay) >= price);
}

std::vector<Foe> FindFoes() {
    std::vector<Foe> foes;
    for (const BaseUnit* unit : InGameManager::Instance().GetUnits(kUNIT_TYPE::Enemy)) {
        // The dead and the inactive would otherwise draw the aim to a place where nobody stands.
        if (!unit->IsAlive() || !unit->GetNode().IsActive()) continue;
        foes.push_back({playtest::PlaceOnScreen(unit->GetNode(), Vec2{0}),
                        InGameManager::GetClassType(unit->GetUnitIndex()) == kCLASS_TYPE::Boss});
    }
    return foes;
}

bool IsFighting() {
    const auto* battle = GameManager::Instance().GetObject<UIInGame>();
    // An open result ends the fight, whatever the battle itself still says. Without a battle
    // screen there is no fight either.
    return battle && battle->IsFighting() && !Hand::IsOpen<UIGameOver>() && !Hand::IsOpen<UIClear>();
}

/// One run, a screen at a time.
class Run {
public:
    Run(Hand& hand, kSTYLE style) : m_Hand(hand), m_Driver(hand.GetDriver()), m_Style(style) {}

    RunEntry Play(std::optional<int> stage) {
        if (stage) ChooseStage(*stage);
        m_Hand.TapUntil("UIChapter.OnTouchStart", Hand::IsOpen<UIInGame>);
        m_Entry.stage = InGameManager::Instance().GetCurrentStageNo();
        // Asks the game which stage began instead of relying on the taps. The failure ends up in
        // the diary.
        if (stage && m_Entry.stage != *stage) {
            throw playtest::Failure(fmt::format("stage {} began in place of stage {}", m_Entry.stage, *stage));
        }
        // Has to be read before the fights, because a win moves STAGE_NO on. At STAGE_NO 3, stage
        // 3 is no replay, and a win shows as 4. At 7 it is one, and a win would change nothing
        // there.
        const bool isReplay = m_Entry.stage < DataManager::Instance().GetUserData().STAGE_NO;
        // Looked up once and used in every wave of the run.
        m_Buttons = Hand::FindSlots<UIInGameSkillSlot>(kSKILL_BUTTON);

        while (Hand::IsOpen<UIInGame>()) {
            m_Hand.Until(HasSomethingToDo, "the next wave");
            if (IsFighting()) {
                Fight();
            } else if (Hand::IsOpen<UIAbility>()) {
                ChooseAbility();
            } else if (Hand::IsOpen<UIDealer>()) {
                Trade();
            } else if (Hand::IsOpen<UIBonus>()) {
                OpenBonusChest();
            } else {
                // Of what HasSomethingToDo waits for, only the result is left here.
                m_Hand.Inspect();
                Leave();
            }
        }
        // The request for a review.
        if (m_Driver.IsActive("UIPopUp")) m_Hand.Tap("UIPopUpButton.OnTouchButton", 0);
        if (isReplay) {
            const auto waves = static_cast<int>(m_Entry.waves.size());
            // Won if every wave of the stage was fought and the last one was won. The count is
            // compared first, so back() is not asked of a run without waves.
            m_Entry.isWon = waves == InGameManager::Instance().GetMaxWave(m_Entry.stage) && m_Entry.waves.back().isWon;
        } else {
            m_Entry.isWon = DataManager::Instance().GetUserData().STAGE_NO > m_Entry.stage;
        }
        return m_Entry;
    }

private:
    /// The chapter tab opens on the player's own stage, or on the last one once all have fallen.
    void ChooseStage(int stage) {
        const int shown =
            std::min(DataManager::Instance().GetUserData().STAGE_NO, InGameManager::Instance().GetMaxStage());
        // With six stages all fallen, the tab shows 6, and stage 4 is two taps away. A stage
        // beyond the one shown gets no taps, and Play then throws.
        for (int i = stage; i < shown; ++i) m_Hand.Tap("UIChapter.OnTouchPrevStage");
    }

    static bool HasSomethingToDo() {
        return IsFighting() || Hand::IsOpen<UIAbility>() || Hand::IsOpen<UIDealer>() || Hand::IsOpen<UIBonus>() ||
               Hand::IsOpen<UIClear>();
    }

    void Fight() {
        WaveWatch watch;
        // The limit ends a wave that would never end by itself.
        while (IsFighting() && watch.GetEntry().seconds < kLONGEST_WAVE) {
            if (const UIInGameSkillSlot* button = FindButtonToCast()) Cast(*button);
            m_Driver.Step(Hand::kGLANCE);
            watch.Look();
        }
        m_Hand.Inspect();
        m_Entry.waves.push_back(watch.GetEntry());
        // A wave that ran into the limit is still being fought and so is not won.
        m_Entry.waves.back().isWon = !IsFighting() && !Hand::IsOpen<UIGameOver>();
        if (IsFighting()) GiveUp();
    }

    /// A skill is cast once it has charged as far as it goes, or by a maxed or swept party at every charge. The
    /// tutorial leaves nobody the choice of not casting.
    const UIInGameSkillSlot* FindButtonToCast() const {
        const bool isTaught = Hand::IsOpen<UITutorialHand>();
        if (m_Style == kSTYLE::NeverCasts && !isTaught) return nullptr;
        const bool isEager = isTaught || IsVeteran(m_Style);
        // The first button in order that can be aimed. Even an eager player has to wait for that.
        const auto ready = std::ranges::find_if(m_Buttons, [&](const UIInGameSkillSlot* button) {
            return button->CanAim() && (isEager || button->IsFullyCharged());
        });
        return ready == m_Buttons.end() ? nullptr : *ready;
    }

    void Cast(const UIInGameSkillSlot& button) {
        m_Driver.Wait(kTHINKING_TIME);
        // Looked for only after the wait, as the foes move on meanwhile. The wave may also have
        // ended, hence the test below.
        const std::vector<Foe> foes = FindFoes();
        if (foes.empty() || !IsFighting()) return;

        const Vec2 from = playtest::PlaceOnScreen(button.GetNode(), Vec2{0});
        const Vec2 to = Aim(kHERO{button.GetHeroIndex()}, button.GetSkillLevel(), foes);
        m_Driver.Drag(from, to, kDRAG_FRAMES * Time::kFRAME);
    }

    void ChooseAbility() {
        // Before the first wave there is no health to go by, and nobody counts as hurt.
        const bool isHurt = !m_Entry.waves.empty() && m_Entry.waves.back().health < kHURT;
        const auto rank = [&](const UIAbilitySlot* card) {
            const AbilityData& offer = card->GetData();
            const bool isUrgent = isHurt && (offer.INDEX == kABILITY::Heal || offer.INDEX == kABILITY::Revive);
            // The least tuple wins, and false comes before true: first what can be paid, then what
            // is urgent, then the place among the favourites. With hurt heroes, a free Heal
            // (false, false, 9th) beats a free WaveMagic (false, true, 0th); otherwise WaveMagic
            // wins. An ability that is no favourite comes last.
            return std::tuple(!IsWillingToPay(offer.PAY, offer.PAY_VALUE), !isUrgent,
                              std::ranges::find(kFAVOURITES, offer.INDEX));
        };
        const auto cards = Hand::FindSlots<UIAbilitySlot>(kABILITY_CARD);
        const auto choice = static_cast<int>(std::ranges::min_element(cards, {}, rank) - cards.begin());
        m_Hand.TapUntil(
            kABILITY_CARD, [] { return !Hand::IsOpen<UIAbility>(); }, choice);
    }

    void Trade() {
        // The way out can be touched only later than the screen opens, and Close needs it.
        m_Hand.Until([this] { return m_Driver.CanTouch("UIDealer.OnEscapeEvent"); }, "the dealer's goods");
        m_Hand.Inspect();
        // The index counts the cards passed over too, since Tap picks by position among all of
        // them.
        for (int i = 0; const UIDealerSlot* card : Hand::FindSlots<UIDealerSlot>(kDEALER_CARD)) {
            if (IsWillingToPay(card->GetData().PAY, card->GetData().PAY_VALUE)) m_Hand.Tap(kDEALER_CARD, i);
            ++i;
        }
        m_Hand.Close<UIDealer>();
    }

    void OpenBonusChest() {
        m_Hand.Tap("UIBonus.OnTouchOpen");
        // As with the dealer, closing has to wait until the screen allows it.
        m_Hand.Until([this] { return m_Driver.CanTouch("UIBonus.OnEscapeEvent"); }, "the bonus cards");
        m_Hand.Inspect();
        m_Hand.Close<UIBonus>();
    }

    // For a wave at the time limit: the run is left through the pause menu and the question that
    // follows, and counts as lost.
    void GiveUp() {
        m_Hand.Tap("UIInGame.OnTouchPause");
        m_Hand.Tap("UIPause.OnTouchLobby");
        m_Hand.Tap("UIPopUpButton.OnTouchButton", 0);
        Leave();
    }

    /// The back key closes the result, and skips the advertisement that may follow it.
    void Leave() { m_Hand.Close<UIInGame>(); }

    Hand& m_Hand;
    playtest::Driver& m_Driver;
    kSTYLE m_Style;
    std::vector<const UIInGameSkillSlot*> m_Buttons;
    RunEntry m_Entry;
};

}  // namespace

RunEntry PlayRun(Hand& hand, kSTYLE style, std::optional<int> stage) {
    // A new Run each time, so no waves or buttons of an earlier one are carried over.
    return Run(hand, style).Play(stage);
}

}  // namespace campaign
