/*
 * Plays the game at random, by weighted dice, and leaves a trail of notes. PlaySpell is the heart:
 * Look takes in the state, a move is drawn from kMOVES and made, the game steps on, and a game
 * that has quit is started again. Play strings such spells together, Fight opens a battle and
 * stays patient in it, and GoToLobby steers home instead. Touches are chosen from what the last
 * Look saw, and m_Touches, which counts them by handler, favours what was touched less.
 */
#include "proof/monkey/monkey.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/enums.h"
#include "engine/core/environment.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "platform/switchboard.h"

namespace proof {
namespace {

using namespace engine;
using platform::kCONDITION;
using platform::kSERVICE;
using platform::Switchboard;
using playtest::Touchable;

constexpr int kSECOND = Time::kFRAMES_PER_SECOND;
constexpr float kLONGEST_WAY_HOME = 300;  // seconds
constexpr float kPATIENT_PAUSE_WEIGHT = 0.02f;

constexpr std::string_view kSTART = "UIChapter.OnTouchStart";
constexpr std::string_view kPAUSE = "UIInGame.OnTouchPause";
constexpr std::string_view kGIVE_UP = "UIPause.OnTouchLobby";
constexpr std::string_view kSKILL = "UIInGameSkillSlot.OnPress";
constexpr std::string_view kMESSAGE_BUTTON = "UIPopUpButton.OnTouchButton";
/// What a player who wants the lobby touches when he sees it, the best first.
constexpr std::string_view kSIGNPOSTS[] = {"UITitle.OnTouchToStart", kGIVE_UP, kPAUSE, "UIChapter.OnTouchPrevStage"};

Vec2 PlaceOf(const Touchable& touchable) {
    return {touchable.x, touchable.y};
}

std::string Describe(Vec2 place) {
    return fmt::format("{:.0f} {:.0f}", place.x, place.y);
}

}  // namespace

// Weights are relative: the first column adds up to 98.5, so a plain touch comes up about 51 times
// in 100. A weight of 0 leaves the move out.
const Monkey::Move Monkey::kMOVES[] = {
    {&Monkey::Touch, 50, 50},      {&Monkey::TouchBlindly, 8, 3}, {&Monkey::TouchInHaste, 12, 8},
    {&Monkey::TouchAndHold, 4, 2}, {&Monkey::Drag, 8, 4},         {&Monkey::TurnWheel, 3, 0},
    {&Monkey::PressBack, 6, 1},    {&Monkey::LookAway, 2, 0.3f},  {&Monkey::UpsetService, 1.5f, 1},
    {&Monkey::MendServices, 1, 1}, {&Monkey::Watch, 3, 20}};

Monkey::Monkey(playtest::Launch launch, Dice& dice) : m_Launch(std::move(launch)), m_Dice(dice) {
    m_Game.Start(m_Launch);
    // The given record is for the first start alone; Restart uses the same launch without it.
    m_Launch.player = {};
    ++m_Starts;
}

void Monkey::Restart() {
    Note("restart");
    // Before Start, since SecondsPlayed adds the steps of the scene that runs then.
    m_EarlierFrames += Scene::Get().Steps();
    // The clock moves on by 1 to 100,000 seconds, and not back.
    m_Launch.date = Time::Date() + std::int64_t{1000} * m_Dice.Int(1, 100'000);
    m_Launch.seed = m_Dice.Next();
    m_Game.Start(m_Launch);
    ++m_Starts;
}

double Monkey::SecondsPlayed() const {
    return static_cast<double>(m_EarlierFrames + Scene::Get().Steps()) / kSECOND;
}

void Monkey::Play(float seconds) {
    for (const double end = SecondsPlayed() + seconds; SecondsPlayed() < end;) {
        const bool isPatient = m_Dice.OneIn(3);
        // A spell lasts 10 to 90 seconds, or up to 400 for a patient one, and is cut off at the
        // end of the play.
        PlaySpell(isPatient, std::min(end, SecondsPlayed() + m_Dice.Int(10, isPatient ? 400 : 90)));
    }
}

void Monkey::Fight(float seconds) {
    Note(kSTART);
    m_Game.Tap(kSTART);
    PlaySpell(true, SecondsPlayed() + seconds);
}

void Monkey::PlaySpell(bool isPatient, double end) {
    m_IsPatient = isPatient;
    while (SecondsPlayed() < end) {
        Look();
        // Patience changes these weights in a battle alone; elsewhere it still guides
        // ChooseTouchable.
        const auto weight = isPatient && m_Seen.HasLayer("UIInGame") ? &Move::patientWeight : &Move::weight;
        try {
            (this->*m_Dice.Pick(kMOVES, std::mem_fn(weight)).make)();
            m_Game.Step(m_Dice.OneIn(4) ? m_Dice.Int(0, 3) : m_Dice.Int(0, kSECOND));
        } catch (const playtest::Failure&) {
            // A failure is passed over if the game has quit, as a move of several steps may go on
            // after that. Others end the trial.
            if (!m_Game.HasQuit()) throw;
        }
        if (m_Game.HasQuit()) Restart();
    }
}

void Monkey::GoToLobby() {
    MendServices();
    // A patient monkey would give the way out of a battle no weight.
    m_IsPatient = false;
    const double end = SecondsPlayed() + kLONGEST_WAY_HOME;
    for (Look(); !m_Seen.CanTouch(kSTART); Look()) {
        // Ends the trial after 300 seconds of play, should the steps go round in circles.
        Require(SecondsPlayed() < end, fmt::format("no way to the lobby from {}", fmt::join(m_Seen.layers, ", ")));
        TakeStepHome();
        m_Game.Step(kSECOND / 2);
    }
}

void Monkey::TakeStepHome() {
    for (const std::string_view signpost : kSIGNPOSTS) {
        // The order of kSIGNPOSTS decides, not the order on the screen.
        const auto found = std::ranges::find(m_Seen.touchable, signpost, &Touchable::handler);
        // A signpost may lead nowhere for the moment, as the pause button does in the tutorial.
        if (found == m_Seen.touchable.end() || m_Dice.OneIn(4)) continue;
        Reach(*found);
        return m_Game.Tap(PlaceOf(*found));
    }
    // In the lobby a message may be the question whether to quit.
    const bool mustDecline = m_Seen.CanTouch(kMESSAGE_BUTTON) && m_Seen.HasLayer("UILobbyButton");
    // Chance decides among the rest, so that a step that leads nowhere is not repeated for good.
    if (mustDecline || m_Dice.OneIn(3)) return PressBack();
    if (m_Seen.CanTouch("UILobbyButton.OnTouchChapter")) return m_Game.Tap("UILobbyButton.OnTouchChapter");
    Touch();
}

// Seeing and choosing

void Monkey::Look() {
    const std::vector<std::string> layersBefore = std::move(m_Seen.layers);
    m_Seen = m_Game.GetState();
    if (m_Seen.layers != layersBefore) Note(fmt::format("frame {}: {}", m_Seen.frame, fmt::join(m_Seen.layers, " ")));
    if (onLook) onLook(m_Seen);
}

const Touchable* Monkey::ChooseTouchable() {
    const auto weigh = [&](const Touchable& touchable) {
        if (m_IsPatient && touchable.handler == kGIVE_UP) return 0.f;
        if (m_IsPatient && touchable.handler == kPAUSE) return kPATIENT_PAUSE_WEIGHT;
        if (m_IsPatient && touchable.handler == kSTART) return 1.f;
        // Twenty slots of a kind together are worth a few buttons, not twenty.
        const auto alike = std::ranges::count(m_Seen.touchable, touchable.handler, &Touchable::handler);
        // Twenty untouched slots get 1 / sqrt(20), about 0.22 each and 4.5 together; one button
        // touched three times gets 1 / sqrt(4) = 0.5. A touchable counts itself, so alike is at
        // least 1.
        return 1 / std::sqrt(static_cast<float>(alike * (1 + m_Touches[touchable.handler])));
    };
    if (m_Seen.touchable.empty()) return nullptr;
    const Touchable& chosen = m_Dice.Pick(m_Seen.touchable, weigh);
    // Pick returns something even if all weights are 0, as when the give-up button is the only
    // choice of a patient monkey.
    return weigh(chosen) > 0 ? &chosen : nullptr;
}

Vec2 Monkey::ChoosePlace() {
    const Touchable* touchable = ChooseTouchable();
    if (!touchable) return AnyPlace();
    Reach(*touchable);
    return PlaceOf(*touchable);
}

Vec2 Monkey::AnyPlace() {
    // Places count from the centre, so half the screen is the farthest either way.
    const Vec2 corner = Environment::Get().screenSize / 2.f * DesignUnitsPerPixel();
    const Vec2 place{m_Dice.Float(-corner.x, corner.x), m_Dice.Float(-corner.y, corner.y)};
    Note("at " + Describe(place));
    return place;
}

void Monkey::Reach(const Touchable& touchable) {
    // Noted before the touch, so that the diary has it even if the touch brings a crash.
    Note(fmt::format("{} at {}", touchable.handler, Describe(PlaceOf(touchable))));
    ++m_Touches[touchable.handler];
    if (onTouch) onTouch(touchable.handler);
}

// The moves

void Monkey::Touch() {
    const Touchable* touchable = ChooseTouchable();
    if (!touchable) return;
    Reach(*touchable);
    if (touchable->handler != kSKILL) return m_Game.Tap(PlaceOf(*touchable));

    // A skill is dragged, not tapped: four times in five onto a unit, if there is one, else to any
    // place.
    const bool aims = !m_Seen.units.empty() && !m_Dice.OneIn(5);
    const Json unit = aims ? m_Dice.Pick(m_Seen.units) : Json();
    const Vec2 target = aims ? Vec2{unit["x"].AsFloat(), unit["y"].AsFloat()} : AnyPlace();
    m_Game.Drag(PlaceOf(*touchable), target, m_Dice.Float(0, 0.4f));
}

void Monkey::TouchBlindly() {
    m_Game.Tap(AnyPlace());
}

/// Again and again before the screen can answer: on the same spot, on what was beside it, or on the back key.
void Monkey::TouchInHaste() {
    Note("in haste:");
    Vec2 place = ChoosePlace();
    m_Game.Tap(place);
    for (int more = m_Dice.Int(1, 3); more > 0; --more) {
        m_Game.Step(m_Dice.OneIn(2) ? 0 : m_Dice.Int(1, 10));
        if (!m_IsPatient && m_Dice.OneIn(5)) PressBack();
        // There was no Look since the first tap, so the choice is made from the old state.
        if (m_Dice.OneIn(3)) place = ChoosePlace();
        m_Game.Tap(place);
    }
}

/// Much can happen between a press and its release.
void Monkey::TouchAndHold() {
    Note("hold:");
    m_Game.Press(ChoosePlace());
    if (m_Dice.OneIn(2)) m_Game.Move(AnyPlace());
    m_Game.Step(m_Dice.Int(0, 3 * kSECOND));
    if (!m_IsPatient && m_Dice.OneIn(3)) PressBack();
    if (m_Dice.OneIn(m_IsPatient ? 20 : 4)) LookAway();
    m_Game.Step(m_Dice.Int(0, kSECOND / 2));
    m_Game.Release();
}

void Monkey::Drag() {
    Note("drag:");
    const Vec2 from = m_Dice.OneIn(2) ? ChoosePlace() : AnyPlace();
    const Vec2 to = AnyPlace() * 1.2f;  // a mouse can leave the window
    m_Game.Drag(from, to, m_Dice.Float(0, 0.5f));
}

void Monkey::TurnWheel() {
    Note("wheel:");
    const Vec2 place = AnyPlace();
    m_Game.Wheel(place, static_cast<float>(m_Dice.Int(-20, 20)));
}

void Monkey::PressBack() {
    Note("back");
    m_Game.Back();
}

void Monkey::LookAway() {
    constexpr int kABSENCES[] = {0, 1, 5, 60, 3'600, 20'000, 100'000};
    const int seconds = m_Dice.Pick(kABSENCES);
    Note(fmt::format("away for {} s", seconds));
    m_Game.StayAway(seconds);
}

void Monkey::UpsetService() {
    // These three make the player wait for them, so they come up most.
    constexpr kSERVICE kAWAITED[] = {kSERVICE::Store, kSERVICE::Ads, kSERVICE::Offerwall};
    // Half the draws are from the three, and the rest from all services, which may hit the three
    // again.
    const kSERVICE service = m_Dice.OneIn(2) ? m_Dice.Pick(kAWAITED) : m_Dice.Pick(kMEMBERS_OF<kSERVICE>).value;
    const kCONDITION condition = m_Dice.Pick(kMEMBERS_OF<kCONDITION>).value;
    Note(fmt::format("{} is {}", EnumName(service), EnumName(condition)));
    Switchboard::Get().Set(service, condition);
}

void Monkey::MendServices() {
    Note("all services work");
    Switchboard::Get().SetAll(kCONDITION::Working);
}

void Monkey::Watch() {
    // PlaySpell adds its own step to this.
    m_Game.Step(m_Dice.Int(kSECOND / 2, 3 * kSECOND));
}

}  // namespace proof
