#pragma once

#include <functional>

#include "playtest/driver.h"
#include "proof/harness/diary.h"
#include "proof/harness/dice.h"

namespace proof {

/// Plays with no idea of the rules: touches what can be touched, the more gladly the newer it is, and does all that a
/// hasty hand, a ringing phone and a bad connection do to a game. Left at that it would give up every run in its first
/// wave, so it has patient spells, in which it seldom pauses and never gives up.
class Monkey {
public:
    /// Starts the game.
    Monkey(playtest::Launch launch, Dice& dice);

    /// For so many seconds in front of the game. Whenever it has made the game quit, it starts it again.
    void Play(float seconds);
    /// From the lobby: starts a run, and plays on patiently.
    void Fight(float seconds);
    /// With sound services and a steady hand, from wherever it is to the button that starts a run. Throws if it cannot.
    void GoToLobby();
    /// Closes the game, and opens it again some time later.
    void Restart();

    playtest::Driver& Game() { return m_Game; }
    int Starts() const { return m_Starts; }
    double SecondsPlayed() const;

    /// Shown the game before every move.
    std::function<void(const playtest::State&)> onLook;
    /// Told of every handler that is touched.
    std::function<void(const std::string&)> onTouch;

private:
    struct Move {
        void (Monkey::*make)();
        float weight, patientWeight;
    };
    static const Move kMOVES[];

    void PlaySpell(bool isPatient, double end);
    void Look();
    /// Null when there is nothing that it would touch.
    const playtest::Touchable* ChooseTouchable();
    engine::Vec2 ChoosePlace();
    engine::Vec2 AnyPlace();
    void Reach(const playtest::Touchable& touchable);
    void TakeStepHome();

    void Touch();
    void TouchBlindly();
    void TouchInHaste();
    void TouchAndHold();
    void Drag();
    void TurnWheel();
    void PressBack();
    void LookAway();
    void UpsetService();
    void MendServices();
    void Watch();

    playtest::Launch m_Launch;
    Dice& m_Dice;
    playtest::Driver m_Game;
    playtest::State m_Seen;
    Tally m_Touches;
    bool m_IsPatient = false;
    int m_Starts = 0;
    std::int64_t m_EarlierFrames = 0;
};

}  // namespace proof
