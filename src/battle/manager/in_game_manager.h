#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/manager/in_game_data.h"
#include "battle/units/unit_types.h"
#include "data/enumerations.h"
#include "data/records/item_records.h"
#include "data/records/skill_records.h"
#include "data/records/unit_records.h"
#include "data/records/wave_records.h"
#include "data/rows.h"
#include "framework/core/singleton.h"
#include "services/iap_product_data.h"

namespace engine {
class Camera;
}

namespace widgets {
class Label;
}

namespace game {

class BaseUnit;
class HeroUnit;
class UIDropItem;
class UIDropObject;

/// The battle manager: owner of the rule tables and of the run record, and the one to ask what a rule says. It is one
/// class in several files, a duty to each. A query takes the first matching row in table order and hands out the
/// table's own rows; when none matches it gives null, an empty list or 0.
class InGameManager final : public Kelvarine::SingletonGameObject<InGameManager> {
public:
    // ---- Set-up and handles (in_game_manager.cpp)

    /// Finds the cameras, reads the tables and creates the pools of battle_pools.h. The bundles must be loaded.
    void Initialization();
    void LoadTables();
    void FindCameras();
    void FindCamera(kTAG key);
    void SetActiveCamera(kTAG key, bool isActive);
    /// The parent of everything that a battle makes as it goes: skills, shots, drops, numbers.
    engine::Node* UIRoot();
    /// The main camera.
    engine::Camera* Camera();

    // ---- Heroes and enemies (in_game_manager_stats.cpp)

    /// The hero table itself, sorted first: at random when `rndPosition` is 1, else by index.
    const Rows<HeroInfoData>& GetHeroList(int rndPosition);
    /// 1 for a hero that does not exist.
    int GetHeroMaxLevel(int heroIndex) const;
    float GetHeroBaseStat(int heroIndex) const;
    /// A stat without talents: at a given level, and at the hero's saved level.
    int GetHeroStat(int heroIndex, int heroLevel, kSTAT stat) const;
    int GetHeroAttackRate(int heroIndex) const;
    int GetHeroHpRate(int heroIndex) const;
    /// The gold that takes the hero from `heroLevel` to the next.
    int GetHeroUpgradePrice(int heroIndex, int heroLevel) const;
    Row<UnitData> GetSummonUnitData(int index) const;
    /// A fresh record for one enemy. The player's critical talent raises its chance of taking a critical hit.
    Row<EnemyInfoData> GetNewEnemyData(int index) const;
    /// A fresh record for that enemy as an ally, a level for each claimed step of its hunt.
    Row<EnemyInfoData> GetNewEvilData(int index) const;
    static constexpr kCLASS_TYPE GetClassType(int index) { return static_cast<kCLASS_TYPE>(index / 100); }

    // ---- Talents (in_game_manager_stats.cpp)

    const Rows<TalentInfoData>& GetTalentList() const { return m_ListOfTalentData; }
    /// The player's bonus, in percent.
    float GetTalentValue(TalentInfoData::kTYPE type) const;
    int CalcTalentIntValue(TalentInfoData::kTYPE type, int value) const;
    int CalcTalentObtainGold(int value) const;
    int CalcTalentObtainPiece(int value) const;
    /// A cooldown, or a revive countdown, less the whole seconds that the talent takes off it.
    float CalcTalentSkillBoost(float value) const;
    float CalcTalentReviveBoost(float value) const;
    /// Where the roulette lands; null when every talent is at its maximum.
    Row<TalentInfoData> PickTalent() const;

    // ---- Skills and buffs (in_game_manager_skills.cpp)

    Rows<SkillInfoData> GetActiveSkillList(int heroIndex) const;
    Row<SkillInfoData> GetActiveSkillData(int heroIndex, int skillIndex) const;
    /// The skills that the hero's saved level has unlocked.
    Rows<SkillInfoData> GetHeroEquipSkill(int heroIndex) const;
    /// The skill's first stat, with the upgrades that the player bought.
    int GetActiveSkillValue(int heroIndex, int skillIndex) const;

    /// A hero's own buffs, without the relic that it wears.
    Rows<BuffInfoData> GetBuffSkillList(int heroIndex) const;
    Row<BuffInfoData> GetBuffSkillData(int heroIndex, int buffIndex) const;
    /// A relic's effect.
    Row<BuffInfoData> GetBuffSkillData(int relicIndex) const;
    int GetBuffSkillValue(int heroIndex, int skillIndex) const;
    int GetBuffSkillValue(const BuffInfoData& data, int heroIndex) const;

    /// What the skill or buff does at the player's level of it, in words; empty when there is no such row.
    std::string GetSkillDescription(int heroIndex, int skillIndex) const;
    std::string GetBuffDescription(int heroIndex, int skillIndex) const;
    void UpdateSkillValue(widgets::Label& label, int heroIndex, int skillIndex) const;
    void UpdateBuffValue(widgets::Label& label, int heroIndex, int skillIndex) const;

    // ---- The run record (in_game_manager_run.cpp)

    /// Begins a new run record at wave 1. PlayGame follows.
    void InitInGameData(int stageNo);
    /// Leaves the lobby for the battle screen.
    void PlayGame(kRUN_BUFF buff);
    /// Null before the first run; afterwards the last run's record stays until the next begins.
    const Row<InGameData>& GetInGameData() const { return m_InGameData; }
    const Rows<InGameAbilityData>& GetInGameAbilityDatas() const;
    const Rows<InGameDropItemData>& GetInGameDropItems() const;
    void AddInGameAbility(const InGameAbilityData& data);
    void AddEnemyKill(int enemyIndex);
    bool HasRetry() const { return m_InGameData && m_InGameData->RETRY; }
    void SetRetry();
    /// Cuts `addValue` percent more off the cooldowns of the heroes among these units.
    void HeroSkillBoost(int addValue, const std::vector<int>& instanceIds);
    int GetHeroSkillBoostRate(int heroIndex) const;

    // ---- Waves (in_game_manager_waves.cpp)

    /// The run's stage, or the player's when there has been no run.
    int GetCurrentStageNo() const;
    int GetCurrentWaveNo() const { return m_InGameData ? m_InGameData->WAVE_NO : 0; }
    int GetMaxWave(int stage) const;
    int GetCurrentLastWaveNo() const { return GetMaxWave(GetCurrentStageNo()); }
    int GetMaxStage() const;
    bool IsNextWave() const;
    void MoveToNextWave();
    bool IsAbilityWave() const;
    std::vector<int> GetAbilityWaves() const;
    bool IsBonusContent(PatternInfoData::kCONTENT content) const;
    /// Rolls, anew on each call, whether a video may buy a revive.
    bool IsReviveWave() const;
    /// The enemies of a formation; with 0, of one drawn from the current wave's.
    Rows<EnemyPositionData> GetEnemyPositionList(int patternNo = 0) const;
    /// The current wave's budgets, before talents.
    int GetCurrentStageGold() const;
    int GetCurrentStagePiece() const;
    Rows<AbilityData> GetAbilityList(int stage) const;
    Rows<ItemInfoData> GetContentItems(ItemInfoData::kCONTENT content) const;

    /// Schedules the current wave's item drops and sets its budgets.
    void CheckWaveProb();
    /// Counts one enemy death, and gives the items that drop with it.
    Rows<InGameDropItemData> CheckDropItem();
    /// Takes one death's share out of `budget` (the run's AVAILABLE_GOLD or AVAILABLE_PIECE) and gives it as one to
    /// four piles. The last enemy alive drops all that is left.
    static std::vector<int> TakeDropPiles(int& budget, bool isLastEnemy);

    // ---- What is on the field (in_game_manager_registry.cpp)
    // Everything stays in the order in which it was added, and a dead unit stays until it is disposed. The lists that
    // are handed out are copies, so they can be walked while units come and go.

    void AddUnit(BaseUnit* unit);
    void AddDropItem(UIDropItem* item);
    void AddDropObject(UIDropObject* obj);
    void AddEffectObject(Kelvarine::SObject* obj);

    void DisposeUnit(BaseUnit* unit);
    void DisposeUnit(kUNIT_TYPE type);
    /// Clears the field: the units, the drops, and every shot and effect in flight.
    void DisposeUnit();
    void DisposeEffectObject(Kelvarine::SObject* obj);
    template <class T>
    void DisposeEffectObject() {
        for (auto effects = m_ListOfEffect; !effects.empty(); effects.pop_back()) {
            DisposeEffectObject(dynamic_cast<T*>(effects.back().Get()));
        }
    }

    /// Sends the dropped items, or the piles of gold and pieces, flying to that point.
    void MoveToObtainItem(engine::Vec2 targetPosition);
    void MoveToObtainGold(engine::Vec2 targetPosition);
    /// Has the living heroes walk out to that point.
    void MoveToHero(engine::Vec2 targetPosition);
    /// Has the pets and the allied dragon stand by for the next wave.
    void StopAllPet();

    std::vector<BaseUnit*> GetUnits() const;
    /// In any state.
    std::vector<BaseUnit*> GetUnits(kUNIT_TYPE type) const;
    template <class T>
    T* GetUnit(int instanceId) const {
        return dynamic_cast<T*>(FindUnit(instanceId));
    }
    template <class T>
    std::vector<T*> FindUnitOfState(kUNIT_STATE state) const {
        return SelectUnits<T>([=](const T& unit) { return unit.IsState(state); });
    }
    template <class T>
    std::vector<T*> FindUnitOfNotState(kUNIT_STATE state) const {
        return SelectUnits<T>([=](const T& unit) { return unit.IsNotState(state); });
    }
    template <class T>
    int GetUnitCountOfNotState(kUNIT_STATE state) const {
        return static_cast<int>(FindUnitOfNotState<T>(state).size());
    }
    /// How many units of that type are, or are not, in that state.
    int CheckUnitOfState(kUNIT_TYPE type, kUNIT_STATE state) const;
    int CheckUnitOfNotState(kUNIT_TYPE type, kUNIT_STATE state) const;

    /// The instance ids of the heroes that are not dead.
    std::vector<int> GetLivingHeroIds() const;
    /// Dead or alive.
    HeroUnit* GetHero(int heroIndex) const;
    std::optional<MatrixData> GetHeroMatrix(int heroIndex) const;
    int GetHeroAddMagicAttack(int heroIndex) const;

    // ---- What buffs and abilities do to units (in_game_manager_unit_effects.cpp)
    // An id that is not registered, or whose unit is of the wrong kind, is skipped.

    /// By `addValue` percent of the full health.
    void HeroHeal(int addValue, const std::vector<int>& instanceIds);
    void HeroRevive(int addValue, const std::vector<int>& instanceIds);
    /// These three last `value` seconds.
    void HeroTemporaryShield(float value, const std::vector<int>& instanceIds);
    void HeroArousal(float value, const std::vector<int>& instanceIds);
    void HeroGhostMode(float value, const std::vector<int>& instanceIds);
    void AddUnitAttackRate(int addValue, const std::vector<int>& instanceIds);
    void AddUnitMagicAttackRate(int addValue, const std::vector<int>& instanceIds);
    /// Take `value` seconds off a running revive countdown, or a running skill charge.
    void HeroDecreaseReviveDelay(float value, const std::vector<int>& instanceIds);
    void HeroDecreaseCooldownDelay(float value, const std::vector<int>& instanceIds);
    /// Poisons enemies for `value` percent of that hero's attack a tick.
    void PoisonMagic(float value, int heroIndex, int buffIndex, const std::vector<int>& instanceIds);
    /// Stuns enemies.
    void ActuationGroggy(float time, const std::vector<int>& instanceIds);

    /// A pet's record. Its attack is `statRate` percent of its hero's base stat.
    Row<HeroInfoData> CreatePetData(int heroIndex, int petIndex, float statRate, float attackSpeed) const;
    /// Calls a pet of class T to that hero's side.
    template <class T>
    void SummonPet(float value, int heroIndex, int petIndex) {
        SummonPet(typeid(T), value, heroIndex, petIndex);
    }

    // ---- The buff pipeline (in_game_manager_buffs.cpp)
    // A trigger chooses one row, the row rolls its chance and picks its targets, and each of its stats is one effect.

    /// Something has happened to that hero. Another hero's or a summon's death is put to every hero whom it concerns.
    void ActuationBuff(int heroIndex, BuffInfoData::kIF_TYPE type);
    /// A timer of that hero's has run out. It never rolls.
    void ActuationBuff(int heroIndex, int buffIndex, BuffInfoData::kIF_TYPE type);
    /// Appends the timers of one trigger, for the hero's own buffs and then its relic.
    void AddBuffSkill(std::vector<BuffDelayData>& list, int heroIndex, BuffInfoData::kIF_TYPE type) const;
    /// The hero's most advanced row for that trigger, if its roll succeeds.
    Row<BuffInfoData> GetBuffSkill(int heroIndex, BuffInfoData::kIF_TYPE type) const;
    /// The same for every other hero on the field, or for every one, dead or alive.
    Rows<BuffInfoData> GetBuffSkillNotMe(int heroIndex, BuffInfoData::kIF_TYPE type) const;
    Rows<BuffInfoData> GetBuffSkillAll(BuffInfoData::kIF_TYPE type) const;
    static std::vector<int> ParseUnitInstanceIds(const std::vector<BaseUnit*>& list);
    /// Casts without aiming, at a random living enemy.
    void ActuationSkill(const Row<SkillInfoData>& data);

    // ---- Chests, relics and the shop (in_game_manager_economy.cpp)

    /// Draws what a chest holds. Granting it is the caller's transaction.
    std::vector<ItemData> OpenChest(ChestInfoData::kGRADE grade) const;
    std::vector<ChestInfoData::kGRADE> GetChestGrades() const;
    Row<ChestInfoData> GetRandomChest(ChestInfoData::kGRADE grade) const;

    const Rows<RelicInfoData>& GetRelicList() const { return m_ListOfRelicData; }
    Row<RelicInfoData> GetRandomRelic(RelicInfoData::kGRADE grade) const;
    Row<RelicInfoData> PickRelic(RelicInfoData::kGRADE grade) const { return GetRandomRelic(grade); }
    Row<RelicInfoData> GetRelicData(int index) const;
    bool IsRelicIndex(int index) const { return GetRelicData(index) != nullptr; }
    RelicInfoData::kGRADE GetRelicGrade(int itemCode) const;
    /// The number in a relic's description.
    int GetRelicValueData(int itemCode, int level) const;
    Row<RelicLevelUpData> GetRelicLevelUpData(int searchLevel) const;
    /// Whether the relic has a level beyond `level`.
    bool IsRelicLevelUp(int itemCode, int level) const;
    static engine::Color GetRelicLabelColor(RelicInfoData::kGRADE grade);
    /// Binds a relic's BUFF_INFO row to its wearer, or frees it. The buff timers find the row by that.
    void EquipRelic(int heroIndex, int relicIndex, bool isEquip);

    /// Every store product, on sale or not.
    std::vector<IAPProductData> GetShopPID() const;
    Row<ShopData> GetShopData(const std::string& pid) const;
    /// What a section of the shop has on sale.
    Rows<ShopData> GetShopData(ShopData::kTAB tab) const;
    /// For IAPManager::OnPurchaseReady: has the open screens show the store's prices.
    void PurchaseReady();

private:
    BaseUnit* FindUnit(int instanceId) const;
    /// The units of that type among these ids.
    std::vector<BaseUnit*> FindUnits(kUNIT_TYPE type, const std::vector<int>& instanceIds) const;
    template <class T>
    std::vector<T*> SelectUnits(auto matches) const {
        std::vector<T*> units;
        for (const auto& entry : m_ListOfUnit) {
            if (T* unit = dynamic_cast<T*>(entry.Get()); unit && matches(*unit)) units.push_back(unit);
        }
        return units;
    }
    void SummonPet(const std::type_info& petClass, float value, int heroIndex, int petIndex);

    /// Picks the row's targets, and gives them its effects.
    void ActuationBuff(int heroIndex, const Row<BuffInfoData>& data);
    void ActuationBuff(int heroIndex, const std::vector<int>& targets, const BuffInfoData& data);

    Row<HeroInfoData> FindHeroInfo(int heroIndex) const;
    /// The hero's own buff of that index, or the relic bound to it.
    Row<BuffInfoData> FindBoundBuff(int heroIndex, int index) const;
    std::string GetSummonDescription(const SkillInfoData& skill, const std::string& format, int upgrades) const;
    Row<PatternInfoData> FindWave(int wave) const;
    /// The current wave's row, or a blank one when there is none.
    const PatternInfoData& GetCurrentWave() const;

    Rows<HeroInfoData> m_ListOfHeroData;
    Rows<SkillInfoData> m_ListOfSkillData;
    Rows<BuffInfoData> m_ListOfBuffData;
    Rows<TalentInfoData> m_ListOfTalentData;
    Rows<UnitData> m_ListOfUnitData;
    Rows<PatternInfoData> m_ListOfPatternData;
    Rows<EnemyPositionData> m_ListOfEnemyPositionData;
    Rows<EnemyInfoData> m_ListOfEnemyData;
    Rows<EnemyDropItemData> m_ListOfEnemyDropItemData;
    Rows<StageValueData> m_ListOfStageValueData;
    Rows<AbilityData> m_ListOfAbilityData;
    Rows<ChestInfoData> m_ListOfChestData;
    Rows<RelicInfoData> m_ListOfRelicData;
    Rows<ItemInfoData> m_ListOfItemData;
    Rows<RelicLevelUpData> m_ListOfRelicLevelUpData;
    Rows<ShopData> m_ListOfShopData;

    Row<InGameData> m_InGameData;

    std::vector<Kelvarine::Lease<BaseUnit>> m_ListOfUnit;
    std::vector<Kelvarine::Lease<UIDropItem>> m_ListOfDropItem;
    std::vector<Kelvarine::Lease<UIDropObject>> m_ListOfDropObject;
    std::vector<Kelvarine::Lease<Kelvarine::SObject>> m_ListOfEffect;

    engine::Ref<engine::Node> m_TransOfRoot;
    engine::Ref<engine::Camera> m_Camera;
    std::map<kTAG, engine::Ref<engine::Camera>> m_DicOfCamera;
};

}  // namespace game
