// The colour buffs that set out from their hero and travel by themselves. StartColorBuff knows them as ColorBuff.

#include "battle/buffs/buff_triggers.h"
#include "battle/effects/battle_kind.h"
#include "battle/effects/placement.h"
#include "battle/effects/ticker.h"
#include "framework/sound/sound_manager.h"

namespace game {

using namespace Constants;
using engine::Vec2;

/// An unseen hand that deals a row of single blows, one at each beat.
class BuffEmitter : public ColorBuff {
public:
    void UpdateData(int damage) override {
        m_Tick = 0;
        ColorBuff::UpdateData(damage);
    }

protected:
    void DropSub(Vec2 offset) {
        if (auto* sub = PopOnField<ColorBuff>(m_SubPath, GetNode(), offset)) sub->UpdateData(m_Damage);
    }

    float m_Tick = 0;

private:
    std::string m_SubPath;  // the template of the blows

    BOOST_DESCRIBE_CLASS(BuffEmitter, (ColorBuff), (), (), (m_SubPath))
};

/// Plants ice spikes once around the place where its hero stood, clockwise from the top.
class BlueBuffSkill3 final : public BuffEmitter {
public:
    void UpdateData(int damage) override {
        m_Angle = 0;
        BuffEmitter::UpdateData(damage);
    }

private:
    void PhysicsStep() override {
        if (!AdvanceTick(m_Tick, kDELAY)) return;
        DropSub(GetClockPosition(kRADIUS, m_Angle));
        m_Angle += kANGLE;
        if (m_Angle >= 360) DisposeObject();
    }

    float kRADIUS = 200;
    float kANGLE = 15;
    float kDELAY = 0.1f;
    float m_Angle = 0;

    BOOST_DESCRIBE_CLASS(BlueBuffSkill3, (BuffEmitter), (), (), (kRADIUS, kANGLE, kDELAY))
};

/// Hops up the field, and leaves a blow at every stop.
class ClimbingTrail : public BuffEmitter {
    void PhysicsStep() override {
        if (!AdvanceTick(m_Tick, kINTERVAL)) return;
        GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec2{0, kDISTANCE});
        if (GetNode().LocalPosition().y >= GetScreenTop()) return DisposeObject();
        DropSub({0, 0});
    }

    float kINTERVAL = 0.1f;
    float kDISTANCE = 100;

    BOOST_DESCRIBE_CLASS(ClimbingTrail, (BuffEmitter), (), (), (kINTERVAL, kDISTANCE))
};

/// Rolls up the field, and hits whoever it meets.
class RisingWall : public BaseBuffTrigger {
public:
    void Show() override {
        BaseBuffTrigger::Show();
        m_MaxPosition = GetScreenTop();
        Kelvarine::PlayEffect(Kelvarine::kSOUND_EFFECT::BUFF_ch2_3);
    }

private:
    void PhysicsStep() override {
        GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec2{0, kMOVE_SPEED});
        if (GetNode().LocalPosition().y >= m_MaxPosition) DisposeObject();
    }

    float kMOVE_SPEED = 1;  // units to a step, whatever the time scale
    float m_MaxPosition = 0;

    BOOST_DESCRIBE_CLASS(RisingWall, (BaseBuffTrigger), (), (), (kMOVE_SPEED))
};

REGISTER_COMPONENT(BlueBuffSkill3);
REGISTER_BATTLE_POOL(BlueBuffSkill3, kPREFAB_BUFF_BLUE_LEVEL_3, 1);
DEFINE_BATTLE_KIND(GreenBuffSkill2, ClimbingTrail, kPREFAB_BUFF_GREEN_LEVEL_2, 1);
DEFINE_BATTLE_KIND(YellowBuffSkill1, ClimbingTrail, kPREFAB_BUFF_YELLOW_LEVEL_1, 1);
DEFINE_BATTLE_KIND(PurpleBuffSkill2, RisingWall, kPREFAB_BUFF_PURPLE_LEVEL_2, 1);
DEFINE_BATTLE_KIND(RedBuffSkill3, RisingWall, kPREFAB_BUFF_RED_LEVEL_3, 1);

}  // namespace game
