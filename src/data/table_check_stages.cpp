// The rules of the stages: their waves, formations, enemies and ability offers.

#include <set>

#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/table_check.h"
#include "engine/core/enums.h"

namespace game {
namespace {

constexpr int kGRID_SIZE = 10;
constexpr int kWALL_ROW = 5;  // counted from 1, like the table
// The enemies' cells end before this row, which leaves them rows 1 to 7.
constexpr int kHERO_ROW = 8;
constexpr int kWALL_BOSS = 2;
constexpr int kHEALING_BOSS = 4;
constexpr int kDRAGON_BOSS = 5;
constexpr std::size_t kLEAST_FORMATIONS = 2;
constexpr std::size_t kLEAST_FREE_WAYS_OUT = 2;
constexpr int kHEALING_BOSS_ATTACK = 10;
constexpr float kFULL_SKILL_SPEED = 100;  // at which a skill charges in one frame

// Integer division drops the last two digits, so index 203 gives class 2. The cast accepts any
// number; CheckEnemies reports the ones that name no class.
kCLASS_TYPE GetClass(int enemyIndex) {
    return static_cast<kCLASS_TYPE>(enemyIndex / 100);
}

/// 1 to 5 for a boss, 0 for any other enemy.
int GetBossKind(int enemyIndex) {
    return GetClass(enemyIndex) == kCLASS_TYPE::Boss ? enemyIndex % 10 : 0;
}

bool Walks(int enemyIndex) {
    return GetClass(enemyIndex) == kCLASS_TYPE::Knight || GetClass(enemyIndex) == kCLASS_TYPE::Archer;
}

/// The rows of each formation, by its number.
std::map<int, std::vector<const EnemyPositionData*>> GetFormations(const RuleTables& tables) {
    std::map<int, std::vector<const EnemyPositionData*>> formations;
    for (const EnemyPositionData& position : tables.positions) formations[position.PATTERN_TYPE].push_back(&position);
    return formations;
}

}  // namespace

// The keys are distinct, so starting at 1 and ending at their count rules out a gap: stages 1, 2,
// 4 end at 4 but number 3. The empty case leaves first, as begin and rbegin would have nothing to
// read.
void TableCheck::CheckStages() {
    const std::map<int, int> stages = m_Tables.GetStages();
    if (!Expect(!stages.empty(), "PATTERN_INFO: there is no stage to play")) return;
    Expect(stages.begin()->first == 1 && stages.rbegin()->first == std::ssize(stages),
           "PATTERN_INFO: the stages are not numbered 1 to {}", stages.size());
}

void TableCheck::CheckWaves() {
    const std::map<int, int> stages = m_Tables.GetStages();
    const auto formations = GetFormations(m_Tables);
    std::map<int, int> previousWave;
    std::set<int> bossKinds;
    for (const PatternInfoData& wave : m_Tables.waves) {
        const auto where = fmt::format("PATTERN_INFO: stage {}, wave {}", wave.STAGE, wave.WAVE);
        // Each stage has its own counter, which starts at 0 and moves with each row, so the waves
        // of one stage must stand in rising order in the table.
        Expect(wave.WAVE == ++previousWave[wave.STAGE], "{}: the waves of a stage run from 1 without a gap", where);
        Expect(wave.PATTERN.size() >= kLEAST_FORMATIONS, "{}: it needs {} formations to choose from", where,
               kLEAST_FORMATIONS);
        // Every tenth wave has a boss, and so does the last one: in a stage of 25 waves these are
        // 10, 20 and 25.
        const bool isBossWave = wave.WAVE % 10 == 0 || wave.WAVE == stages.at(wave.STAGE);
        for (const PatternTypeData& pattern : wave.PATTERN) {
            const auto formation = formations.find(pattern.TYPE);
            if (!Expect(formation != formations.end(), "{}: formation {} has no enemies", where, pattern.TYPE)) {
                continue;
            }
            int bosses = 0;
            for (const EnemyPositionData* position : formation->second) {
                if (const int kind = GetBossKind(position->ENEMY_INDEX)) {
                    bossKinds.insert(kind);
                    ++bosses;
                }
            }
            // Each formation of the wave is checked by itself, because any of them may be chosen.
            // On a boss wave each needs exactly one boss, and on other waves none.
            Expect(bosses == (isBossWave ? 1 : 0), "{}: formation {} has {} bosses, and should have {}", where,
                   pattern.TYPE, bosses, isBossWave ? 1 : 0);
        }
    }
    // Only formations that a wave uses add to the set, so a boss placed in an unused formation is
    // not met. A kind outside 1 to 5 breaks the equality as well.
    Expect(bossKinds == std::set{1, 2, 3, 4, 5}, "PATTERN_INFO: not every kind of boss is met");
}

void TableCheck::CheckFormations() {
    std::set<int> enemies;
    for (const EnemyInfoData& enemy : m_Tables.enemies) enemies.insert(enemy.INDEX);
    std::set<std::tuple<int, int, int>> taken;
    // The names bind by position to PATTERN_TYPE, MATRIX and ENEMY_INDEX. As the first and the
    // last are both numbers, swapping those members would still compile and mix them up here.
    for (const auto& [type, cell, enemy] : m_Tables.positions) {
        const auto where = fmt::format("ENEMY_POSITION: formation {}, row {}, column {}", type, cell.ROW, cell.COL);
        Expect(type > 0, "{}: formations are numbered from 1", where);
        Expect(enemies.contains(enemy), "{}: enemy {} has no row in ENEMY_INFO", where, enemy);
        Expect(cell.ROW >= 1 && cell.ROW < kHERO_ROW && cell.COL >= 1 && cell.COL <= kGRID_SIZE,
               "{}: the cell is off the enemies' side of the grid", where);
        Expect(taken.emplace(type, cell.ROW, cell.COL).second, "{}: the cell is taken twice", where);
    }

    // Nobody who walks is shut behind a wall.
    for (const auto& [type, rows] : GetFormations(m_Tables)) {
        const bool isWalled = std::ranges::any_of(rows, [](const EnemyPositionData* row) {
            const int kind = GetBossKind(row->ENEMY_INDEX);
            return kind == kWALL_BOSS || kind == kDRAGON_BOSS;
        });
        // A formation without a wall loops over an empty list and so has nothing to check.
        for (const EnemyPositionData* row : isWalled ? rows : decltype(rows){}) {
            // Those who walk must stand below the wall, in row 6 or 7. The rest, the boss
            // included, may stand on either side but not in row 5 itself.
            Expect(Walks(row->ENEMY_INDEX) ? row->MATRIX.ROW > kWALL_ROW : row->MATRIX.ROW != kWALL_ROW,
                   "ENEMY_POSITION: formation {}: enemy {} stands on the wrong side of the wall", type,
                   row->ENEMY_INDEX);
        }
    }
}

void TableCheck::CheckEnemies() {
    std::set<int> placed, seen;
    for (const EnemyPositionData& position : m_Tables.positions) placed.insert(position.ENEMY_INDEX);
    for (const EnemyInfoData& enemy : m_Tables.enemies) {
        const auto where = fmt::format("ENEMY_INFO: enemy {}", enemy.INDEX);
        // The fighting stats are read from a clone made with 0, not from the table row.
        const auto unit = enemy.Clone(0);
        Expect(seen.insert(enemy.INDEX).second, "{}: the index is used twice", where);
        Expect(!engine::EnumName(GetClass(enemy.INDEX)).empty(), "{}: the hundreds name no class", where);
        Expect(unit->MaxHp > 0 && unit->Attack > 0 && unit->ATTACK_SPEED > 0, "{}: it cannot fight", where);
        Expect(placed.contains(enemy.INDEX), "{}: no formation holds it", where);
        if (GetBossKind(enemy.INDEX) == kHEALING_BOSS) {
            Expect(unit->Attack < kHEALING_BOSS_ATTACK,
                   "{}: its attack is also the percentage that it heals twice a second", where);
        }
    }
}

void TableCheck::CheckAbilities() {
    std::map<int, std::vector<const AbilityData*>> offersOfStage;
    for (const AbilityData& offer : m_Tables.abilities) offersOfStage[offer.EXPOSURE_STAGE].push_back(&offer);
    for (const auto& [stage, lastWave] : m_Tables.GetStages()) {
        // A stage without offers gets an empty list, so each ability is then reported as never
        // offered there.
        const auto& offers = offersOfStage[stage];
        for (const auto& [kind, name] : engine::kMEMBERS_OF<AbilityData::kABILITY>) {
            Expect(std::ranges::any_of(offers, [kind](const AbilityData* offer) { return offer->INDEX == kind; }),
                   "ABILITY_INFO: stage {} never offers {}", stage, name);
        }

        // A set of kinds and not a count of rows: two free rows of the same ability are one way
        // out, and a stage needs two different ones.
        std::set<AbilityData::kABILITY> alwaysFree;
        for (const AbilityData* offer : offers) {
            const auto where = fmt::format("ABILITY_INFO: stage {}, {}", stage, engine::EnumName(offer->INDEX));
            Expect(offer->PROB_VAR > 0, "{}: it can never be drawn", where);
            // Both sides must agree: an offer without PAY has to cost 0, and one with PAY has to
            // cost something.
            Expect((offer->PAY == kPAY::None) == (offer->PAY_VALUE == 0), "{}: two offers could both cost something",
                   where);
            // This relies on the order of the enum: WaveMagic and the abilities declared after it
            // are taken to act on one hero.
            if (offer->INDEX >= AbilityData::kABILITY::WaveMagic) {
                Expect(offer->EXPOSURE_TARGET != AbilityData::kTARGET::All, "{}: it acts on one hero only", where);
            }
            if (offer->PAY == kPAY::None && offer->MULTI && offer->EXPOSURE_TARGET == AbilityData::kTARGET::Alive) {
                alwaysFree.insert(offer->INDEX);
            }
        }
        Expect(alwaysFree.size() >= kLEAST_FREE_WAYS_OUT, "ABILITY_INFO: stage {}: the choice could close by itself",
               stage);
    }
}

// Adds up the most skill speed that one run can gather, from relics, treasure cards, the fixed
// boost and the stage's own offer, and keeps the sum under the limit for every stage that offers
// SkillBoost.
void TableCheck::CheckSkillSpeed() {
    float relic = 0;
    for (const RelicInfoData& row : m_Tables.relics) {
        const BuffInfoData* buff = FindFirst(m_Tables.buffs, &BuffInfoData::RELIC_INDEX, row.INDEX);
        if (buff && FindFirst(buff->INFO, &BuffStatData::TYPE, BuffStatData::kTYPE::Cooldown)) {
            Expect(buff->IF_TYPE == BuffInfoData::kIF_TYPE::EnterStage,
                   "BUFF_INFO: relic {} speeds skills up, so it acts once a stage", row.INDEX);
            relic += GetUpgradedValue(*buff, row.MAX_LEVEL);
        }
    }
    int card = 0;
    for (const ItemInfoData& row : m_Tables.goods) {
        if (row.CONTENT == ItemInfoData::kCONTENT::NormalTreasure &&
            row.INDEX == static_cast<int>(ItemInfoData::kNORMAL_TREASURE_ITEM::SkillBoost)) {
            // Only the best card matters, since the luckiest run draws it each time.
            card = std::max(card, row.VALUE);
        }
    }
    const auto* mastery =
        FindFirst(m_Tables.talents, &TalentInfoData::INDEX, static_cast<int>(TalentInfoData::kTYPE::Ability));
    if (!Expect(mastery, "TALENT_INFO: there is no talent {}", engine::EnumName(TalentInfoData::kTYPE::Ability))) {
        return;
    }
    // A talent value of 25 at the top level gives a factor of 1.25, which is applied to the
    // ability offer alone.
    const float masteryFactor = 1 + GetUpgradedValue(*mastery, ClampedSubtract(mastery->MAX_LEVEL, 1)) / 100;

    std::map<int, int> bonusWaves;
    for (const PatternInfoData& wave : m_Tables.waves) bonusWaves[wave.STAGE] += wave.BONUS ? 1 : 0;
    for (const AbilityData& offer : m_Tables.abilities) {
        if (offer.INDEX != AbilityData::kABILITY::SkillBoost) continue;
        const auto where = fmt::format("ABILITY_INFO: stage {}, SkillBoost", offer.EXPOSURE_STAGE);
        // The sum below counts the offer once, so an offer that could be taken again would make it
        // too low.
        Expect(!offer.MULTI, "{}: it is offered once", where);
        // Counts two cards for each bonus wave of the stage.
        const auto cards = 2 * static_cast<float>(bonusWaves[offer.EXPOSURE_STAGE]);
        const auto others = static_cast<float>(Constants::kVALUE_RV_SKILL_BOOST) + cards * static_cast<float>(card);
        // Suppose a fixed boost of 20, three bonus waves, a best card of 5, relics worth 10 and an
        // offer of 20 with a factor of 1.25: 20 + 30 + 10 + 25 = 85 passes. A card of 8 makes it
        // 103, which fails.
        Expect(others + relic + static_cast<float>(offer.VALUE) * masteryFactor < kFULL_SKILL_SPEED,
               "{}: the luckiest run charges skills in one frame", where);
    }
}

}  // namespace game
