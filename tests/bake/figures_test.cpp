/*
 * Checks that the units named by the tables in the content folder have their pictures. WholeCast
 * gathers the figures from the tables and a few fixed numbers, with Enemy turning an enemy's two
 * indices into an atlas and a name. The tests then look up each sprite by name through Find, which
 * paints an atlas the first time it is asked for.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "bake/art/painter.h"
#include "bake/source/yaml.h"

namespace bake {
namespace {

constexpr int kFRAMES = 4;

/// The pictures that one kind of unit asks its atlas for.
struct Figure {
    std::string atlas;
    std::string prefix;
    int number = 0;
    // A fourth state beside idle, attack and dead; empty for a figure without one.
    std::string specialState;

    std::string Name() const { return prefix + "_" + std::to_string(number); }
};

// Keeps the order of the rows, so two columns of one table can be paired by position.
std::vector<int> Column(const std::string& table, const std::string& key) {
    const Value rows = ReadYaml(Path(CONTENT_FOLDER) / "tables" / (table + ".yaml"));
    std::vector<int> column;
    for (const Value& row : rows.AsList()) column.push_back(row.At(key).AsInt());
    return column;
}

Figure Enemy(int index, int imageIndex) {
    const Figure classes[] = {{"EnemyKnight", "enemy_knight"},
                              {"EnemyArcher", "enemy_archer"},
                              {"EnemyWizard", "enemy_wizard"},
                              {"Boss", "boss"}};
    const std::map<int, std::string> bossStates{{2, "shield"}, {3, "summon"}, {4, "heal"}};
    // The hundreds choose the class, so an index must lie in 100 to 499. Index 402 with image 407
    // gives Boss, number 7, and the last digit 2 adds the state shield: the name is boss_7.
    Figure figure = classes[index / 100 - 1];
    figure.number = imageIndex % 100;
    if (figure.atlas == "Boss" && bossStates.contains(index % 10)) figure.specialState = bossStates.at(index % 10);
    return figure;
}

std::vector<Figure> WholeCast() {
    std::vector<Figure> cast{{"Dragon", "dragon", 1}, {"Pet", "pet", 19, "summon"}};
    for (const int pet : {11, 12, 15, 16, 18}) cast.push_back({"Pet", "pet", pet});
    for (const int hero : Column("HERO_INFO", "INDEX")) cast.push_back({"Hero", "ch", hero});
    for (const int summon : Column("UNIT_INFO", "INDEX")) cast.push_back({"Hero", "summon", summon});
    for (const int ally : Column("QUEST_MAIN", "ENEMY_INDEX")) cast.push_back({"Evil", "evil", ally});
    const std::vector<int> enemies = Column("ENEMY_INFO", "INDEX"), images = Column("ENEMY_INFO", "IMAGE_INDEX");
    for (size_t i = 0; i < enemies.size(); ++i) cast.push_back(Enemy(enemies[i], images[i]));
    return cast;
}

class Figures : public testing::Test {
protected:
    /// Null when the atlas has no such sprite.
    const Image* Find(const std::string& atlas, const std::string& name) {
        // An atlas without sprites is kept too and not painted again. The vector does not change
        // once filled, so the pointer handed out stays good as long as the fixture, which gtest
        // makes anew for each test.
        const auto [entry, isNew] = m_Atlases.try_emplace(atlas);
        if (isNew) entry->second = m_Painter.PaintAll(atlas);
        const auto sprite = std::ranges::find(entry->second, name, &Sprite::name);
        return sprite == entry->second.end() ? nullptr : &sprite->image;
    }

private:
    Painter m_Painter{{Path(CONTENT_FOLDER) / "art"}};
    std::map<std::string, std::vector<Sprite>> m_Atlases;
};

TEST_F(Figures, EveryUnitOfTheTablesHasAllItsFramesUncutOnItsCanvas) {
    for (const Figure& figure : WholeCast()) {
        const Point canvas = figure.atlas == "Boss" || figure.atlas == "Dragon" ? Point{88, 80} : Point{48, 40};
        std::vector<std::string> states{"idle", "attack", "dead"};
        if (!figure.specialState.empty()) states.push_back(figure.specialState);

        for (const std::string& state : states) {
            for (int frame = 1; frame <= kFRAMES; ++frame) {
                const std::string name = figure.Name() + "_" + state + "_" + std::to_string(frame);
                const Image* image = Find(figure.atlas, name);
                // Fatal, as the lines below read through the pointer; the other checks let the
                // loop go on to the next picture.
                ASSERT_TRUE(image) << name;
                const Box box = image->Bounds(), ink = image->InkBounds();
                EXPECT_TRUE(box.width == canvas.x && box.height == canvas.y) << name << " is on another canvas";
                // Ink in column 0 or row 0 already counts as cut, even if the drawing happens to
                // end there.
                EXPECT_TRUE(ink.x > 0 && ink.y > 0 && ink.Right() < box.width && ink.Bottom() < box.height)
                    << name << " runs into the edge of its canvas";
            }
        }
    }
}

TEST_F(Figures, EveryAllyOfTheQuestsHasAShadowAndAFace) {
    for (const int ally : Column("QUEST_MAIN", "ENEMY_INDEX")) {
        // The number stands before the word here but after it for the face: evil_7_shadow,
        // evil_face_7.
        EXPECT_TRUE(Find("Evil", "evil_" + std::to_string(ally) + "_shadow")) << ally;
        EXPECT_TRUE(Find("Evil", "evil_face_" + std::to_string(ally))) << ally;
    }
}

}  // namespace
}  // namespace bake
