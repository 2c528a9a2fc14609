#pragma once

#include "data/records/user_data.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// The sound switches, the language, and the ways to the store page and the game services. It leaves the back key to
/// the tab bar, and closes by its cross alone.
class UISetting final : public SLayer {
public:
    void Initialization() override;
    void OnEscapeEvent() override;

    void OnTouchEffect();
    void OnTouchBGM();
    /// Restarts the game in the other language.
    void OnTouchLanguage();
    void OnTouchService();
    void OnTouchLeaderboard();
    void OnTouchAchievement();

private:
    void Commit() const;

    Ref<Toggle> m_ToggleOfEffect;
    Ref<Toggle> m_ToggleOfBGM;
    SettingData m_Data;

    BOOST_DESCRIBE_CLASS(UISetting, (SLayer),
                         (OnTouchEffect, OnTouchBGM, OnTouchLanguage, OnTouchService, OnTouchLeaderboard,
                          OnTouchAchievement),
                         (), (m_ToggleOfEffect, m_ToggleOfBGM))
};

/// Sets the volume of every audio source by the two switches.
void ApplySoundSettings(const SettingData& settings);

}  // namespace game
