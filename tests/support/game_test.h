#pragma once

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"

/// The whole game in a data folder of its own, with all that playtest's driver can do. Change `m_Launch` as the
/// scenario needs, then call Start.
class GameTest : public testing::Test, public playtest::Driver {
protected:
    /// Noon on 10 March 2026 (UTC), far from midnight in most places.
    static constexpr std::int64_t kFIRST_DATE = 1773144000000;

    GameTest() {
        m_Launch.dataFolder = m_Folder.Path();
        m_Launch.date = kFIRST_DATE;
    }
    ~GameTest() override { Stop(); }

    void Start() { Driver::Start(m_Launch); }
    /// With a stored player record, given as JSON.
    void StartAs(std::string_view player) {
        m_Launch.player = engine::Json::Parse(player).value();
        Start();
    }
    /// Ends the game, and starts another on the same folder so much later.
    void Restart(double secondsLater = 0) {
        m_Launch.date = engine::Time::Date() + std::llround(secondsLater * 1000);
        m_Launch.player = {};
        Start();
    }

    /// Lets the next start see tests/content too.
    void UseTestAssets() { m_Launch.extraAssets = engine::ProgramFolder() + "/test-assets"; }

    /// The first active component of a class.
    template <class T>
    static T& Find() {
        T* found = engine::Scene::Get().FindActive<T>();
        if (!found) throw playtest::Failure(std::string("nothing active is a ") + typeid(T).name());
        return *found;
    }

    engine::TempFolder m_Folder;
    playtest::Launch m_Launch;
};
