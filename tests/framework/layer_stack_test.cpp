/*
 * Tests the screen stack, the popup boxes, the object pools and the screen-size figures on a
 * running Engine. ScriptedLayer appends a word to a shared static trace at set-up, notification
 * and disposal, so a test can check their order by comparing one string. First, Second and Third
 * serve as template keys, while the layer behind them is a ScriptedLayer from one of two prefabs.
 * The fixture starts the engine before it asks for the managers, and tests call Step so that
 * delayed work has had its chance before they read the results.
 */
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"

namespace Kelvarine {
namespace {

// A screen from kHIGH outranks one from kLOW when the top is chosen, even if the low one was
// pushed later.
constexpr const char* kLOW = "Prefabs/Test/LowLayer";
constexpr const char* kHIGH = "Prefabs/Test/HighLayer";

// Screens need no more than a declaration.
class First;
class Second;
class Third;

// Hello is 1 here but 0 in ScriptedLayer::kNOTIFY, so a notification converted by number instead
// of by name would write "? " to the trace.
BOOST_DEFINE_ENUM_CLASS(kSENT, Unused, Hello)

/// Writes down what happens to it, and does in its set-up what the test says.
class ScriptedLayer final : public SLayer {
public:
    enum class kNOTIFY { Hello };
    BOOST_DESCRIBE_NESTED_ENUM(kNOTIFY, Hello)

    static inline Action s_InSetUp;
    // Static because the layers are made from prefabs and disposed of during a test, while the
    // record has to outlive them.
    static inline std::string s_Trace;

    void Initialization() override {
        SLayer::Initialization();
        // The action must be used up before it runs: the script of the first test pushes another
        // ScriptedLayer, whose set-up passes through here too.
        RunOnce(s_InSetUp);
        // Written last, so a screen opened by the script leaves its "set-up " ahead of this one's.
        s_Trace += "set-up ";
    }
    void DisposeObject() override {
        // Written before the base class disposes, so whatever a dispose action does shows up after
        // this word.
        s_Trace += "dispose ";
        SLayer::DisposeObject();
    }
    void Notify(EnumValue value) override { s_Trace += value.As<kNOTIFY>() == kNOTIFY::Hello ? "hello " : "? "; }
    void OnEscapeEvent() override { ++backKeys; }

    int backKeys = 0;

    BOOST_DESCRIBE_CLASS(ScriptedLayer, (SLayer), (), (), ())
};
REGISTER_COMPONENT(ScriptedLayer);

Environment Device(Vec2 screenSize) {
    return {.assetFolders = {ProgramFolder() + "/test-assets"}, .screenSize = screenSize, .steppedDate = 0};
}

class LayerStack : public testing::Test {
protected:
    // The trace is static and would otherwise carry words over from the previous test.
    LayerStack() { ScriptedLayer::s_Trace.clear(); }

    // Needs an open screen, since the top layer is dereferenced without a check and taken to be a
    // ScriptedLayer.
    ScriptedLayer& Top() { return static_cast<ScriptedLayer&>(*m_Layers.GetTopLayer()); }
    void PressBack() {
        Input::Get().Back();
        m_Engine.Step();
    }

    Engine m_Engine{Device({720, 1280})};
    GameManager& m_Layers = GameManager::Instance();
    PoolManager& m_Pools = PoolManager::Instance();
};

TEST_F(LayerStack, AScreenMayPushNotifyAndPopFromItsOwnSetUp) {
    ScriptedLayer::s_InSetUp = [&] {
        // Reaches First although its set-up is still running, so the key has to be registered
        // before Initialization is called.
        m_Layers.Notify<First>(kSENT::Hello);
        m_Layers.Push<Second>(kHIGH);
        m_Layers.Pop<First>();
    };
    m_Layers.Push<First>(kLOW);
    m_Engine.Step();

    // "hello" comes from the notification, the first "set-up" from Second, "dispose" from popping
    // First, and the last "set-up" from First finishing its own Initialization after it was
    // popped.
    EXPECT_EQ(ScriptedLayer::s_Trace, "hello set-up dispose set-up ");
    EXPECT_FALSE(m_Layers.HasKey<First>());
    EXPECT_TRUE(m_Layers.IsTop<Second>());
}

TEST_F(LayerStack, ADisposeActionMayReopenItsScreenAndCloseAnother) {
    m_Layers.Push<Second>(kHIGH);
    m_Layers.Push<First>(kLOW, [&] {
        // The reopened screen is pushed without an action, so closing it later does not start this
        // round again.
        m_Layers.Push<First>(kLOW);
        m_Layers.Notify<First>(kSENT::Hello);
        m_Layers.Pop<Second>();
    });
    // First is still open, so this push must neither build a screen nor replace the dispose action
    // stored above.
    m_Layers.Push<First>(kLOW, [] { FAIL() << "a second push must store nothing"; });
    m_Layers.Pop<First>();
    m_Engine.Step();

    EXPECT_EQ(ScriptedLayer::s_Trace, "set-up set-up dispose set-up hello dispose ");
    EXPECT_TRUE(m_Layers.IsTop<First>());
}

TEST_F(LayerStack, ClearDisposesEachScreenOnceWhateverTheyDoMeanwhile) {
    m_Layers.Push<First>(kLOW, [&] {
        // First is already being disposed of here, so this must not add a second "dispose" to the
        // trace.
        m_Layers.Pop<First>();
        m_Layers.Push<Third>(kHIGH);
        m_Layers.Notify<Second>(kSENT::Hello);
        m_Layers.Pop<Second>();
    });
    m_Layers.Push<Second>(kLOW);
    // Drops the two "set-up" words of the pushes, so that the trace below covers Clear alone.
    ScriptedLayer::s_Trace.clear();

    m_Layers.Clear([] { ScriptedLayer::s_Trace += "done"; });
    m_Engine.Step();
    // First goes and its action opens Third, greets Second and closes it; then Third, opened
    // during the clearing, is disposed of too, and the final action comes last.
    EXPECT_EQ(ScriptedLayer::s_Trace, "dispose set-up hello dispose dispose done");
    EXPECT_EQ(Scene::Get().FindActive<SLayer>(), nullptr);
}

TEST_F(LayerStack, TheTopIsTheDeepestShownScreenAndTheFirstOfEquals) {
    int changes = 0;
    GameManager::OnChangeTopLayer.Subscribe(m_Layers, [&](SLayer*) { ++changes; });
    m_Layers.Push<First>(kLOW);
    m_Layers.Push<Second>(kLOW);
    EXPECT_TRUE(m_Layers.IsTop<First>());
    m_Layers.Push<Third>(kHIGH);
    EXPECT_TRUE(m_Layers.IsTop<Third>());
    m_Layers.Hide<Third>();
    EXPECT_TRUE(m_Layers.IsTop<First>());
    // First becoming the top, Third taking over and First returning make three; Second, at the
    // same depth as First, causes no change.
    EXPECT_EQ(changes, 3);
}

TEST_F(LayerStack, TheBackKeyGoesToTheOldestBoxThatIsStillOpen) {
    m_Layers.Push<First>(kHIGH);
    m_Pools.Create<ScriptedLayer>(kLOW, 2);
    ScriptedLayer *older = m_Pools.Pop<ScriptedLayer>(), *newer = m_Pools.Pop<ScriptedLayer>();
    for (ScriptedLayer* box : {older, newer}) {
        // These boxes come from the pool and not from a push, so the test sets them up itself.
        box->Initialization();
        m_Layers.AddPopup(box);
    }

    m_Layers.RemovePopup(newer);
    PressBack();
    // The box stays open but no longer answers the key. It still keeps the key from the screen
    // beneath, which is why one of the three presses is counted nowhere.
    older->IsEscapeEvent = false;
    PressBack();
    m_Layers.RemovePopup(older);
    PressBack();
    EXPECT_EQ(std::tuple(older->backKeys, newer->backKeys, Top().backKeys), std::tuple(1, 0, 1));
}

TEST_F(LayerStack, TimeOutOfFocusCountsForTheTickButNotAsPlayTime) {
    m_Engine.SetWindowFocus(false);
    // 1800 steps at 60 a second make the 30 seconds expected of the tick.
    for (int frame = 0; frame < 30 * 60; ++frame) m_Engine.Step();
    m_Engine.SetWindowFocus(true);
    EXPECT_DOUBLE_EQ(m_Layers.GetTick(), 30);
    EXPECT_EQ(m_Layers.GetPlayTime(), 0);
}

TEST_F(LayerStack, APoolHandsAnObjectToOneUserAtATime) {
    m_Pools.Create<ScriptedLayer>(kLOW, 1);
    ScriptedLayer* object = m_Pools.Pop<ScriptedLayer>();
    const Lease<ScriptedLayer> firstUse = object;
    object->GetNode().SetLocalScale({3, 3});
    // Due at the next step, by which time the object has been returned and handed out again.
    object->Invoke("OnEscapeEvent", 0);
    // Returned twice in one call; the second Pop below shows that it was queued once.
    m_Pools.Push<ScriptedLayer>(object, object);

    EXPECT_EQ(m_Pools.Pop<ScriptedLayer>(), object);
    EXPECT_NE(m_Pools.Pop<ScriptedLayer>(), object);
    m_Engine.Step();
    // The lease belongs to the first use and ends with the return, even though the same object is
    // out again.
    EXPECT_FALSE(firstUse);
    EXPECT_EQ(object->backKeys, 0) << "the last user's delayed call reached the next";
    EXPECT_EQ(object->GetNode().LocalScale(), Vec2(1, 1));
}

TEST_F(LayerStack, ClearingThePoolsSparesWhatIsOut) {
    m_Pools.Create<ScriptedLayer>(kLOW, 1);
    const Ref<ScriptedLayer> out = m_Pools.Pop<ScriptedLayer>(), idle = m_Pools.Pop<ScriptedLayer>();
    out->Show();
    m_Pools.Push<ScriptedLayer>(idle.Get());

    m_Pools.Clear();
    // The pool is gone by now, so the object is not taken in: it stays active and the next Pop
    // finds nothing.
    m_Pools.Push<ScriptedLayer>(out.Get());
    EXPECT_FALSE(idle);
    EXPECT_TRUE(out->GetNode().IsActive());
    EXPECT_EQ(m_Pools.Pop<ScriptedLayer>(), nullptr);
}

TEST(ScreenSizes, FollowTheShapeOfTheDevice) {
    // On a 720 by 1280 design, 1080 by 2340 has a width factor of 1.5 and so a height of 1560: the
    // ratio is 1560 / 1280 = 1.21875 and the band at either end (1560 - 1280) / 2 = 140. 1536 by
    // 2048 has a height factor of 1.6 and a width of 960, which gives 960 / 720 = 4 / 3 and no
    // band.
    const struct {
        Vec2 device, ratio;
        float band;
    } cases[] = {
        {{1080, 2340}, {1, 1.21875f}, 140},
        {{1080, 1920}, {1, 1}, 0},
        {{1536, 2048}, {4.f / 3, 1}, 0},
        {{1280, 720}, {16.f / 9, 0.5625f}, 0},
    };
    for (const auto& [device, ratio, band] : cases) {
        Engine engine(Device(device));
        GameManager::Instance().InitDefaultScreenSize(720, 1280);
        EXPECT_LT(Distance(GameManager::Instance().Ratio, ratio), 1e-5f) << device.x;
        EXPECT_NEAR(GameManager::Instance().FixPixel.y, band, 1e-3f) << device.x;
    }
}

}  // namespace
}  // namespace Kelvarine
