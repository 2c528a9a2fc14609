// The skill objects of four heroes, at five levels each; Red calls warriors instead. SkillMark knows them all as
// SkillCasting. Most of what tells them apart is in their templates.

#include "battle/effects/battle_kind.h"
#include "battle/effects/placement.h"
#include "battle/effects/ticker.h"
#include "battle/skills/skill_casting.h"
#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/scene/collider.h"
#include "widgets/tween.h"

namespace game {

using namespace Constants;
using namespace Kelvarine;

namespace {

// Takes a blow from the pool and gives it the row before showing it, so that a contact finds the
// row in place. If no object comes back, the blow is left out and the skill goes on.
void StartBlow(std::string_view path, const Row<SkillInfoData>& data, Node& place, Vec2 offset) {
    auto* blow = PopOnField<SkillTriggerEvent>(path, place, offset);
    if (!blow) return;
    blow->UpdateTriggerData(data);
    blow->Show();
}

// The crow is placed before Show is called, because Crow::Show builds its flight path from the
// position it finds. Show is virtual, so a small crow also picks its size and lane here.
void ReleaseCrow(std::string_view path, Node& place) {
    if (SObject* crow = PopOnField(path, place)) crow->Show();
}

}  // namespace

/// A sweep of the frost sword. It is drawn for the left half of the field, and mirrored on the right.
class BlueSkill1 : public SkillEvent {
public:
    // The node must already stand where the skill was cast, since the side is read from its
    // position.
    void UpdateData(Row<SkillInfoData> data) override {
        SkillEvent::UpdateData(std::move(data));
        // Both angles are written each time, because a pooled sweep may still be turned from a
        // cast on the other side.
        m_TransOfScale->SetLocalTurn(IsMirrored() ? 180 : 0);
    }

protected:
    // An x of exactly 0 counts as the right half.
    bool IsMirrored() const { return GetNode().LocalPosition().x >= 0; }

private:
    Ref<Node> m_TransOfScale;

    BOOST_DESCRIBE_CLASS(BlueSkill1, (SkillEvent), (), (), (m_TransOfScale))
};

/// The sweep, and a second blow when its clip calls for it.
class BlueComboSkill : public BlueSkill1 {
    void __AddSubSkill__() {
        const Vec2 offset = m_TransOfSubSkill->LocalPosition();
        // A half turn reverses both axes, so the offset is negated as a whole: (40, 10) on the
        // left becomes (-40, -10) on the right. This keeps the second blow in line with the turned
        // sweep.
        StartBlow(m_SubPath, m_Data, GetNode(), IsMirrored() ? -offset : offset);
    }

    Ref<Node> m_TransOfSubSkill;
    std::string m_SubPath;

    BOOST_DESCRIBE_CLASS(BlueComboSkill, (BlueSkill1), (), (), (__AddSubSkill__, m_TransOfSubSkill, m_SubPath))
};

/// Sends a crow up the whole column of the cast. The crow is for the eye: the effect that the clip calls for hits.
class PurpleSkill1 : public SkillCasting {
public:
    void UpdateData(Row<SkillInfoData> data) override {
        // Stored before anything is shown, because __ShowEffect__ passes this row to the blow.
        m_Data = std::move(data);
        // Only the column of the cast is kept: (120, -80) becomes (120, 0). This comes before the
        // crow is released, as the crow is placed by this node.
        GetNode().SetLocalPosition({GetNode().LocalPosition().x, 0});
        ReleaseCrow(m_SubPath, GetNode());
        Show();
    }

private:
    // The blow receives its own hold on the row, so it can still hit after this skill has been
    // disposed and has cleared m_Data.
    void __ShowEffect__() { StartBlow(m_EffectPath, m_Data, *m_TransOfSubSkill, {0, 0}); }

    Ref<Node> m_TransOfSubSkill;
    std::string m_SubPath;
    std::string m_EffectPath;

    BOOST_DESCRIBE_CLASS(PurpleSkill1, (SkillCasting), (), (),
                         (__ShowEffect__, m_TransOfSubSkill, m_SubPath, m_EffectPath))
};

/// The same, with a stream of small crows behind the leader.
class PurpleFlockSkill : public PurpleSkill1 {
public:
    void UpdateData(Row<SkillInfoData> data) override {
        PurpleSkill1::UpdateData(std::move(data));
        // Started after the base call, which moves the node to the middle of the column; the small
        // crows are released from there.
        StartRoutine(CreateCrow());
    }

private:
    // Releases at most one small crow per frame, so long frames thin the stream. With frames of
    // 0.25 seconds and a duration of 1, the loop passes at 0, 0.25, 0.5, 0.75 and 1, which allows
    // five crows at most.
    Routine CreateCrow() {
        float tick = kCROW_CREATE_INTERVAL;
        for (float time = 0; time <= kCROW_CREATE_DURATION; time += Time::Delta()) {
            // Waiting comes first, so the loop's step and the tick both use the time of the frame
            // that has just begun.
            co_await NextFrame{};
            if (AdvanceTick(tick, kCROW_CREATE_INTERVAL)) ReleaseCrow(kPREFAB_SKILL_PURPLE_SMALL_CROW, GetNode());
        }
    }

    float kCROW_CREATE_DURATION = 1;
    float kCROW_CREATE_INTERVAL = 0.05f;

    BOOST_DESCRIBE_CLASS(PurpleFlockSkill, (PurpleSkill1), (), (), (kCROW_CREATE_DURATION, kCROW_CREATE_INTERVAL))
};

/// Flies straight up from the bottom of the screen to its top, where its tween disposes it.
class Crow : public SObject {
public:
    // Keeps the x it was placed at and replaces the y at both ends: with x 30 and a screen top of
    // 640 it flies from (30, -640) to (30, 640). Whoever releases a crow must therefore place it
    // before calling Show.
    void Show() override {
        const float x = GetNode().LocalPosition().x;
        m_TweenPosition->from = {x, -GetScreenTop()};
        m_TweenPosition->to = {x, GetScreenTop()};
        // The ends have to be set before the restart, as a pooled crow still holds those of its
        // last flight.
        m_TweenPosition->Restart();
        SObject::Show();
    }

    void DisposeObject() override {
        // Stops the tween, so that it does not go on moving a crow that is back in the pool.
        m_TweenPosition->SetEnabled(false);
        ReturnToPool();
    }

private:
    Ref<TweenPosition> m_TweenPosition;

    BOOST_DESCRIBE_CLASS(Crow, (SObject), (), (), (m_TweenPosition))
};

/// One of the flock: each has its own size and its own lane.
class PurpleSkillSmallCrow final : public Crow {
public:
    void Show() override {
        // Chosen at each showing, not once at creation, so a reused crow gets a new size.
        GetNode().SetLocalScale(Vec2{Random::Float(kMIN_SCALE, kMAX_SCALE)});
        const Vec2 aside{Random::Float(-kRANDOM_POS_X, kRANDOM_POS_X), 0};
        // The shift must precede Crow::Show, which fixes the lane from the current x. Placed at x
        // 100, a crow flies somewhere between 85 and 115 with the default range.
        GetNode().SetLocalPosition(GetNode().LocalPosition() + aside);
        Crow::Show();
    }

private:
    float kMIN_SCALE = 1;
    float kMAX_SCALE = 3;
    float kRANDOM_POS_X = 15;

    BOOST_DESCRIBE_CLASS(PurpleSkillSmallCrow, (Crow), (), (), (kMIN_SCALE, kMAX_SCALE, kRANDOM_POS_X))
};

REGISTER_COMPONENT(BlueSkill1);
REGISTER_BATTLE_POOL(BlueSkill1, kPREFAB_SKILL_BLUE_LEVEL_1, 0);
// Levels two to five share one behaviour; the second blow that each brings is set by its own
// m_SubPath. The first level is the sweep alone.
DEFINE_BATTLE_KIND(BlueSkill2, BlueComboSkill, kPREFAB_SKILL_BLUE_LEVEL_2, 0);
DEFINE_BATTLE_KIND(BlueSkill3, BlueComboSkill, kPREFAB_SKILL_BLUE_LEVEL_3, 0);
DEFINE_BATTLE_KIND(BlueSkill4, BlueComboSkill, kPREFAB_SKILL_BLUE_LEVEL_4, 0);
DEFINE_BATTLE_KIND(BlueSkill5, BlueComboSkill, kPREFAB_SKILL_BLUE_LEVEL_5, 0);
DEFINE_BATTLE_KIND(BlueSkill2Sub, SkillTriggerEvent, kPREFAB_SKILL_BLUE_LEVEL_2_SUB, 0);
DEFINE_BATTLE_KIND(BlueSkill3Sub, SkillTriggerEvent, kPREFAB_SKILL_BLUE_LEVEL_3_SUB, 0);
DEFINE_BATTLE_KIND(BlueSkill4Sub, SkillTriggerEvent, kPREFAB_SKILL_BLUE_LEVEL_4_SUB, 0);
DEFINE_BATTLE_KIND(BlueSkill5Sub, SkillTriggerEvent, kPREFAB_SKILL_BLUE_LEVEL_5_SUB, 0);

REGISTER_COMPONENT(PurpleSkill1);
REGISTER_BATTLE_POOL(PurpleSkill1, kPREFAB_SKILL_PURPLE_LEVEL_1, 0);
DEFINE_BATTLE_KIND(PurpleSkill2, PurpleFlockSkill, kPREFAB_SKILL_PURPLE_LEVEL_2, 0);
DEFINE_BATTLE_KIND(PurpleSkill3, PurpleFlockSkill, kPREFAB_SKILL_PURPLE_LEVEL_3, 0);
DEFINE_BATTLE_KIND(PurpleSkill4, PurpleFlockSkill, kPREFAB_SKILL_PURPLE_LEVEL_4, 0);
DEFINE_BATTLE_KIND(PurpleSkill5, PurpleFlockSkill, kPREFAB_SKILL_PURPLE_LEVEL_5, 0);
// The effects carry the skill's row and do the hitting, whereas the crows below have no contact
// code.
DEFINE_BATTLE_KIND(PurpleSkill1Effect, SkillTriggerEvent, kPREFAB_SKILL_PURPLE_LEVEL_1_EFFECT, 1);
DEFINE_BATTLE_KIND(PurpleSkill2Effect, SkillTriggerEvent, kPREFAB_SKILL_PURPLE_LEVEL_2_EFFECT, 1);
DEFINE_BATTLE_KIND(PurpleSkill3Effect, SkillTriggerEvent, kPREFAB_SKILL_PURPLE_LEVEL_3_EFFECT, 1);
DEFINE_BATTLE_KIND(PurpleSkill4Effect, SkillTriggerEvent, kPREFAB_SKILL_PURPLE_LEVEL_4_EFFECT, 1);
DEFINE_BATTLE_KIND(PurpleSkill5Effect, SkillTriggerEvent, kPREFAB_SKILL_PURPLE_LEVEL_5_EFFECT, 1);
DEFINE_BATTLE_KIND(PurpleSkill1Sub, Crow, kPREFAB_SKILL_PURPLE_LEVEL_1_SUB, 5);
DEFINE_BATTLE_KIND(PurpleSkill2Sub, Crow, kPREFAB_SKILL_PURPLE_LEVEL_2_SUB, 5);
DEFINE_BATTLE_KIND(PurpleSkill3Sub, Crow, kPREFAB_SKILL_PURPLE_LEVEL_3_SUB, 5);
DEFINE_BATTLE_KIND(PurpleSkill4Sub, Crow, kPREFAB_SKILL_PURPLE_LEVEL_4_SUB, 5);
DEFINE_BATTLE_KIND(PurpleSkill5Sub, Crow, kPREFAB_SKILL_PURPLE_LEVEL_5_SUB, 5);
REGISTER_COMPONENT(PurpleSkillSmallCrow);
REGISTER_BATTLE_POOL(PurpleSkillSmallCrow, kPREFAB_SKILL_PURPLE_SMALL_CROW, 5);

// Green and Yellow need no class of their own, since SkillMark makes the difference: it hands
// Green the scale of its mark, and casts Yellow twice.
DEFINE_BATTLE_KIND(GreenSkill1, SkillEvent, kPREFAB_SKILL_GREEN_LEVEL_1, 0);
DEFINE_BATTLE_KIND(GreenSkill2, SkillEvent, kPREFAB_SKILL_GREEN_LEVEL_2, 0);
DEFINE_BATTLE_KIND(GreenSkill3, SkillEvent, kPREFAB_SKILL_GREEN_LEVEL_3, 0);
DEFINE_BATTLE_KIND(GreenSkill4, SkillEvent, kPREFAB_SKILL_GREEN_LEVEL_4, 0);
DEFINE_BATTLE_KIND(GreenSkill5, SkillEvent, kPREFAB_SKILL_GREEN_LEVEL_5, 0);

DEFINE_BATTLE_KIND(YellowSkill1, SkillEvent, kPREFAB_SKILL_YELLOW_LEVEL_1, 0);
DEFINE_BATTLE_KIND(YellowSkill2, SkillEvent, kPREFAB_SKILL_YELLOW_LEVEL_2, 0);
DEFINE_BATTLE_KIND(YellowSkill3, SkillEvent, kPREFAB_SKILL_YELLOW_LEVEL_3, 0);
DEFINE_BATTLE_KIND(YellowSkill4, SkillEvent, kPREFAB_SKILL_YELLOW_LEVEL_4, 0);
DEFINE_BATTLE_KIND(YellowSkill5, SkillEvent, kPREFAB_SKILL_YELLOW_LEVEL_5, 0);

}  // namespace game
