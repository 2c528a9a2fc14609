#include "battle/manager/in_game_manager.h"
#include "battle/screens/hud/ui_in_game_skill.h"
#include "battle/screens/run_screens.h"
#include "battle/units/enemy_unit.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/util/util_manager.h"
#include "widgets/tween.h"

namespace game {

/// Stops a new player's first fight, and shows the drag from a skill button to an enemy until they have made it.
class UITutorialHand final : public SLayer {
public:
    void Initialization() override {
        SLayer::Initialization();
        RefreshTimeScale();
        if (!CanTeach()) return GameManager::Instance().Pop<UITutorialHand>();

        const std::vector<EnemyUnit*> enemies = FindEnemies();
        m_TweenPosition->from = UtilManager::Instance().GetObjectPosition(FindButton()->GetNode());
        m_TweenPosition->to = Random::Pick(enemies)->GetNode().LocalPosition();
        m_TweenPosition->Restart();
        m_TransOfButton->SetLocalPosition(m_TweenPosition->from);
        m_TransOfTarget->SetLocalPosition(m_TweenPosition->to);
    }

    void DisposeObject() override {
        SLayer::DisposeObject();
        DataManager::Instance().GetUserData().TUTORIAL = true;
        RefreshTimeScale();
    }

private:
    /// The blow that opened the lesson may yet fell the last enemy, and then nothing else would ever end it.
    void FrameStep() override {
        if (!CanTeach()) GameManager::Instance().Pop<UITutorialHand>();
    }

    static bool CanTeach() { return FindButton() && !FindEnemies().empty(); }

    static UIInGameSkillSlot* FindButton() {
        const auto* bar = GameManager::Instance().GetObject<UIInGameSkill>();
        return bar ? bar->AnyCharingSkill() : nullptr;
    }

    static std::vector<EnemyUnit*> FindEnemies() {
        return InGameManager::Instance().FindUnitOfNotState<EnemyUnit>(kUNIT_STATE::Dead);
    }

    Ref<TweenPosition> m_TweenPosition;
    Ref<Node> m_TransOfButton;
    Ref<Node> m_TransOfTarget;

    BOOST_DESCRIBE_CLASS(UITutorialHand, (SLayer), (), (), (m_TweenPosition, m_TransOfButton, m_TransOfTarget))
};

REGISTER_COMPONENT(UITutorialHand);

}  // namespace game
