#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/grid/path_finder.h"
#include "battle/units/unit_types.h"
#include "data/records/unit_records.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/scene/collider.h"
#include "framework/core/s_object.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace game {

/// Every figure that fights on the grid. One state machine, stepped with the physics, has it look for a target, walk
/// there cell by cell and strike at its own pace; the kinds of unit differ in the virtual steps.
///
/// A blow or a search may end the run and so dispose the very unit that is acting, and clip events and callbacks may
/// come after its death. So a unit that is not alive refuses every change of state, and an override that does more than
/// change the state asks IsAlive first, and again after it has called out.
class BaseUnit : public Kelvarine::SObject {
public:
    using kSTATE = kUNIT_STATE;
    using kUNIT_TYPE = game::kUNIT_TYPE;
    /// As spelt in the sprites' names.
    enum class kSPRITE_STATE { None, idle, attack, dead, summon, shield, heal };
    BOOST_DESCRIBE_NESTED_ENUM(kSPRITE_STATE, None, idle, attack, dead, summon, shield, heal)

    static constexpr std::string_view kANIMATOR_TRIGGER_ATTACK = "Attack";
    static constexpr std::string_view kANIMATOR_TRIGGER_FRAME = "Frame";
    static constexpr std::string_view kANIMATOR_TRIGGER_DEAD = "Dead";

    // ---- Life and state (base_unit.cpp)

    /// Frees the cell if the unit was alive, and returns it to its pool with the effects that it carries.
    void DisposeObject() override;

    /// Runs the state's entry action. Does nothing to a unit that is not alive.
    void SetState(kSTATE state);
    kSTATE GetState() const { return m_State; }
    bool IsState(kSTATE state) const { return m_State == state; }
    bool IsNotState(kSTATE state) const { return m_State != state; }
    /// Neither dead nor in its pool. A ghost counts as alive.
    bool IsAlive() const { return m_State != kSTATE::Dead && m_State != kSTATE::None; }
    bool IsUnitType(kUNIT_TYPE type) const { return m_UnitType == type; }
    bool IsGhost() const { return m_Data && m_Data->GhostTime > 0; }
    bool IsArousal() const { return m_Data && m_Data->ArousalTime > 0; }

    /// Null while the unit is in its pool.
    const Row<BaseUnitData>& GetData() const { return m_Data; }
    /// Its cell, or the one that it is walking into. Only for a unit that is in use.
    MatrixData& GetMatrixData() const { return m_Data->MATRIX; }
    int GetUnitIndex() const { return m_Data ? m_Data->INDEX : 0; }
    /// What the buffs and abilities address a unit by.
    int GetInstanceID() const { return GetNode().InstanceId(); }

    // ---- Fighting (base_unit_combat.cpp)

    /// Picks a target and goes for it, or waits in ReSearch.
    virtual void Search();
    /// The critical roll is made here, with this unit's own rate. A shield stops everything.
    virtual void Damage(int damage);
    /// Restores `rate` percent of the full health.
    virtual void Heal(int rate);
    void AddToxicity(const ToxicityData& data) { m_ListOfToxicity.push_back(data); }
    engine::Rect GetColliderBounds() const;

    void OnContactEnter(engine::Collider& other) override;
    void OnContactExit(engine::Collider& other) override;

    /// The end of the attack clip, for which the next attack waits.
    virtual void __Update_Idle_Sprites__();
    /// The end of the death clip.
    virtual void DeadAndHide();

    // ---- Walking (base_unit_movement.cpp)

    /// Steps into that cell, or toward the target when it is taken.
    void AddPath(int row, int col);
    virtual void ClearPath() { m_PathQueue.clear(); }
    /// Walks a straight line, whatever is in the way. `state` is Revive, Clear or EndMove.
    void SetMovePosition(engine::Vec2 start, engine::Vec2 end, kSTATE state);
    /// The walk out between two waves.
    void SetMoveEndPoint(engine::Vec2 endPoint);
    /// Hurries the present walk.
    void DecreaseActionTime(float time) { m_MoveTime += time; }

    // ---- Looks (base_unit_looks.cpp)

    /// Shows the frames that suit the state. A kind with pictures of its own passes its own prefix on.
    virtual void UpdateSprites(std::string_view prefixName);
    virtual void UpdateHpGuage();
    void HideSprites();
    /// Shows the pooled effect of that template on the unit, which carries it along.
    Kelvarine::SObject* ShowEffect(std::string_view templatePath);
    void SetAnimationController(std::shared_ptr<engine::AnimatorController> controller);
    /// The same by its name, such as "BlueController".
    void LoadAnimationController(std::string_view name);
    /// A `frame` of 0 sends no "Frame".
    void UpdateAnimation(std::string_view trigger, int frame);
    /// Lower rows draw over higher ones.
    void UpdatePanelDepth();
    int GetDepth() const;

protected:
    static constexpr std::string_view kDEFAULT_SPRITE_PREFIX = "ch";
    static constexpr float kSEARCH_INTERVAL = 0.5f;

    /// Sets up a unit fresh from its pool: on that cell, or beside it when another living unit holds it, Ready and
    /// shown.
    void UpdateUnit(Row<BaseUnitData> data, int row, int col, kUNIT_TYPE type);
    /// Lets a dead unit take orders again.
    void RaiseFromDead();
    void PhysicsStep() override;

    virtual void PlayAttackSound() = 0;
    /// One blow. This one strikes the target directly.
    virtual void Attack();
    /// Whether the target is within reach; false without one.
    virtual bool IsAttackArea();
    virtual void Dead();

    /// The nearest foe, by the battle screen's search for a unit of this type. Null for a unit that is not alive.
    BaseUnit* FindTarget(bool isIgnorePath = false) const;
    /// Whether the target is there to be hit: neither missing, dead nor a ghost.
    bool HasSolidTarget() const;
    /// Waiting, stunned or walking in or out, a unit takes no notice of whom it touches.
    bool HeedsContacts() const;

    /// Puts the unit on a cell at once, and forgets its path. The state and the grid's marks stay as they are.
    void Reposition(MatrixData matrix);
    /// Makes that cell the unit's, marks it and puts the unit there. With none, as on a full grid, it keeps its own.
    void ClaimCell(std::optional<MatrixData> cell);
    /// Frees the unit's cell, unless another living unit stands there too.
    void VacateCell() const;
    /// Where a unit that comes to `cell` without walking is to stand: there, or on the nearest free cell when another
    /// living unit holds it. On a full grid it stays with `cell`.
    MatrixData FindCellNear(MatrixData cell) const;
    /// Walks into the nearest free cell when another living unit holds the unit's own, and otherwise marks its own.
    void StepAside();
    /// Whether this unit may stand on one cell with that one: a pet with its owner.
    virtual bool MayShareCellWith(const BaseUnit&) const { return false; }
    /// Moves the present walk on by one physics step, as one of `seconds`, and tells whether it has arrived.
    bool AdvanceWalk(float seconds);
    static void PlayFootsteps();

    /// Names the frames PREFIX_NUMBER_STATE_1, 2, …, and hides those that the atlas lacks.
    void UpdateSprites(kSPRITE_STATE state, std::string_view prefixName);
    /// Faces the target, or left without one.
    void UpdateDirection();
    /// Keeps a crowd from marching in step.
    void RandomIdleSpeed();
    /// Back to the idle clip, dropping whatever was playing along with its end event.
    void RestartAnimation();

    engine::Vec2 kRIGHT_BODY_SCALE{2.4f, 2.4f};
    engine::Vec2 kLEFT_BODY_SCALE{-2.4f, 2.4f};
    float kHP_GAUGE_WIDTH = 28;
    float kMOVE_SPEED = 1;         // seconds for one cell
    float kFINISH_MOVE_SPEED = 2;  // the higher, the faster the walk out

    engine::Ref<widgets::Panel> m_Panel;
    /// While this is hidden, the unit's time stands still.
    engine::Ref<engine::Node> m_TransOfBody;
    std::vector<engine::Ref<widgets::Sprite>> m_ListOfSprite;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Animation> m_StepAnimation;
    engine::Ref<engine::Animation> m_HitAnimation;
    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<widgets::Sprite> m_SpriteOfHP;

    kSTATE m_State = kSTATE::None;
    float m_Time = 0;  // spent in the state
    kUNIT_TYPE m_UnitType = kUNIT_TYPE::None;
    Row<BaseUnitData> m_Data;
    Kelvarine::Lease<BaseUnit> m_Target;
    std::vector<ToxicityData> m_ListOfToxicity;

    PathQueue m_PathQueue;
    engine::Vec2 m_StartPosition{0};
    engine::Vec2 m_EndPosition{0};
    float m_MoveTime = 0;
    float m_FinishMoveSpeed = 0;  // seconds of the walk out

    std::string m_SpritePrefix;
    bool m_IsWaveFirstAttack = false;
    bool m_IsAttackAnimation = false;
    int m_AttackFrame = 0;

private:
    void StepState();
    void StepAttack();
    void StepPoison();
    void StepMove();
    void StepEscape();
    /// Begins the walk into the next cell, or attacks or waits when there is none to take.
    void TakeGridStep();
    void StopWithoutPath();
    void WalkInto(MatrixData cell);
    /// Whether the target is still there to go after.
    bool CanChaseTarget() const;

    BOOST_DESCRIBE_CLASS(BaseUnit, (Kelvarine::SObject), (__Update_Idle_Sprites__, DeadAndHide),
                         (kRIGHT_BODY_SCALE, kLEFT_BODY_SCALE, kHP_GAUGE_WIDTH, kMOVE_SPEED, kFINISH_MOVE_SPEED,
                          m_Panel, m_TransOfBody, m_ListOfSprite, m_Animator, m_StepAnimation, m_HitAnimation,
                          m_Collider, m_SpriteOfHP),
                         ())
};

}  // namespace game
