/*
 * Bakes YAML templates and compares the JSON prefabs, mostly as whole strings, so that key order
 * and number format count as well. The constructor writes an abstract button with parameters and
 * two named children. The tests extend it directly, through another template or from a second
 * content root, or bake a lone template to check how values are read.
 */
#include "bake/bake_fixture.h"

namespace bake {
namespace {

class Templates : public BakeFixture {
protected:
    Templates() {
        Write("templates/Parts/Button.yaml", R"(
abstract: true
params: {label: none, size: [1, 2], click: null}
Sprite: {size: $size, depth: 1}
Button: {click: $click}
children:
  - {name: text, Label: {text: "<${label}>", size: 20}}
  - {name: shine}
)");
    }

    std::string Baked(const std::string& name) const { return Output("resources/Prefabs/" + name + ".json"); }
};

TEST_F(Templates, ScalarsKeepTheirKindAndKeysTheirOrder) {
    Write("templates/A.yaml", R"({z: [1, -0.50, 2.0, true, "7", "true", 007, 1.2.3, inf], a: "\"한\"\n$$5"})");
    RunCleanly();
    // Unquoted text that is no plain JSON number, such as 007 or inf, comes out as a string, and
    // $$ gives a single dollar sign. The name is taken from the file and added last.
    EXPECT_EQ(Baked("A"), R"({"z":[1,-0.5,2.0,true,"7","true","007","1.2.3","inf"],"a":"\"한\"\n$5","name":"A"})");
}

TEST_F(Templates, ANodeMergesOverWhatItExtends) {
    Write("templates/UI/Ask.yaml", R"(
name: Ask
children:
  - name: ok
    extends: Parts/Button
    with: {label: OK, size: [3, 4]}
    Sprite: {depth: null, color: red}
    children: [{name: badge}, {name: text, Label: {size: 30}}, {name: shine, remove: true}]
)");
    RunCleanly();
    // Children are matched by name: text keeps its label and changes size from 20 to 30, badge is
    // new and goes to the end, and shine is removed. A null drops its key, which is why depth is
    // gone and Button is left empty.
    EXPECT_EQ(Baked("UI/Ask"),
              R"({"name":"Ask","children":[{"Sprite":{"size":[3,4],"color":"red"},"Button":{},"name":"ok",)"
              R"("children":[{"name":"text","Label":{"text":"<OK>","size":30}},{"name":"badge"}]}]})");
    EXPECT_FALSE(exists(m_Root / "out/resources/Prefabs/Parts"));
}

TEST_F(Templates, ParametersPassThroughAFamily) {
    Write("templates/UI/buttons.yaml", R"(
{name: Wide, extends: Parts/Button, params: {width: 9}, with: {size: [$width, 2], label: wide}}
---
{name: Go, extends: UI/Wide, with: {width: 5, click: OnGo}}
)");
    RunCleanly();
    EXPECT_THAT(Baked("UI/Wide"), testing::HasSubstr(R"("size":[9,2])"));
    // Wide never declares click, yet Go can set it, since the parameter belongs to the button two
    // levels up. Go's width of 5 also replaces the default 9 inside the size that Wide passes on.
    for (const char* part : {R"("size":[5,2])", R"("click":"OnGo")", "<wide>", R"("name":"Go")"}) {
        EXPECT_THAT(Baked("UI/Go"), testing::HasSubstr(part));
    }
}

TEST_F(Templates, AComponentsSetsOfFieldsMergeInTurn) {
    Write("templates/A.yaml", R"({params: {common: {a: 1, b: 2}}, Unit: [$common, {b: 3, c: 4}]})");
    RunCleanly();
    EXPECT_EQ(Baked("A"), R"({"Unit":{"a":1,"b":3,"c":4},"name":"A"})");
}

TEST_F(Templates, SumsAreWorkedOutUnlessQuoted) {
    Write("templates/A.yaml", R"({params: {w: 9 + 2}, v: [$w / 2, 0 - $w * 2, "1 / 2", 1-2, two words]})");
    RunCleanly();
    // The parameter is worked out before it is used: 11 / 2 gives 5.5, whereas pasting in its text
    // would give 9 + 2 / 2 = 10. A minus without spaces stays text.
    EXPECT_EQ(Baked("A"), R"({"v":[5.5,-22,"1 / 2","1-2","two words"],"name":"A"})");
}

TEST_F(Templates, AnOverlayExtendsTheContentBelowIt) {
    WriteFile(m_Root / "more/templates/Mine.yaml", "extends: Parts/Button\nwith: {label: mine}");
    const BakeResult result = Bake({{m_Root / "content", m_Root / "more"}, m_Root / "out", m_Root / "font.ttf"});
    ASSERT_THAT(result.mistakes, testing::IsEmpty());
    EXPECT_THAT(Baked("Mine"), testing::HasSubstr("<mine>"));
}

}  // namespace
}  // namespace bake
