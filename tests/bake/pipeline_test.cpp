/*
 * Bakes a small set of sources and checks the shipped result: what the bundles hold, whether the
 * list and the manifest agree with the files, what a repeated bake does again and how mistakes are
 * reported. Unzip reads one bundle into a map from entry name to bytes, and Snapshot collects the
 * output files so that two bakes can be compared.
 */
#include <zip.h>

#include "bake/bake_fixture.h"
#include "bake/pipeline/md5.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kPREFIX = "Assets/Editor Default Resources/BundleResources/";

class Pipeline : public BakeFixture {
protected:
    Pipeline() {
        // The outline adds a pixel on each side, so the 2 by 1 coin takes 4 by 3 in the atlas.
        Write("art/Item/coin.txt", "[coin] {outline: k}\nww\n");
        Write("art/Textures/Illust/dawn.yaml", "dawn: {size: 2, color: r}");
        Write("animators/BlueController.yaml", "states: {}");
        Write("tables/VALUE.yaml", "- {INDEX: 1}");
        Write("templates/UI/Fade.yaml", "name: Fade");
        // The first file holds the higher number, so the expected order of 3 before 20 follows the
        // index and not the file names. The bare 5 must come out as a string.
        Write("texts/server/a.yaml", "20: {en: 5, ko: 오}");
        Write("texts/server/b.yaml", "3: {en: OK, ko: 확인}");
    }

    std::map<std::string, std::string> Unzip(const std::string& bundle) const {
        std::map<std::string, std::string> entries;
        zip_t* archive = zip_open((m_Root / "out/shipped/AOS" / bundle).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
        EXPECT_NE(archive, nullptr) << bundle;
        // EXPECT does not stop the test, and a fatal ASSERT cannot be used in a function that
        // returns a value.
        if (!archive) return entries;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t status;
            zip_stat_index(archive, i, 0, &status);
            std::string& bytes = entries[status.name] = std::string(status.size, '\0');
            zip_file_t* file = zip_fopen_index(archive, i, 0);
            zip_fread(file, bytes.data(), bytes.size());
            zip_fclose(file);
        }
        zip_discard(archive);
        return entries;
    }

    std::map<Path, std::string> Snapshot(const Path& out) const {
        std::map<Path, std::string> files;
        // Paths relative to the output folder let bakes into different folders be compared. The
        // cache in .bake is left out.
        for (const char* folder : {"resources", "shipped"}) {
            for (const Path& file : ListFiles(m_Root / out / folder))
                files[file.lexically_relative(m_Root / out)] = ReadFile(file);
        }
        return files;
    }
};

TEST_F(Pipeline, EachAssetIsInItsBundle) {
    RunCleanly();
    // A missing entry reads as an empty string here, so it fails the comparison instead of
    // throwing.
    EXPECT_EQ(Unzip("scripts")[kPREFIX + "Scripts/VALUE.json"], R"([{"INDEX":1}])");
    EXPECT_EQ(
        Unzip("scripts")[kPREFIX + "Scripts/STRING_SERVER.json"],
        R"([{"INDEX":3,"SCRIPT":{"KOREAN":"확인","ENGLISH":"OK"}},{"INDEX":20,"SCRIPT":{"KOREAN":"오","ENGLISH":"5"}}])");
    EXPECT_THAT(Unzip("atlas")[kPREFIX + "Atlas/Item.asset"], HasSubstr(R"("coin":{"rect":[1,1,4,3])"));
    EXPECT_TRUE(Unzip("animator").contains(kPREFIX + "Animator/BlueController.controller"));
    EXPECT_THAT(Unzip("illust")[kPREFIX + "Textures/Illust/dawn.png"], testing::StartsWith("\x89PNG"));
    // An empty bundle still has to exist: Unzip fails the test if it cannot open the file.
    EXPECT_THAT(Unzip("bg"), testing::IsEmpty());
}

TEST_F(Pipeline, TheListAndTheManifestDescribeTheFiles) {
    RunCleanly();
    // The list holds the hash of the AOS bundle and the sizes of the others, whose hashes are in
    // the manifest inside AOS.
    const std::string list = Output("shipped/AOS/BundleData.json"), manifest = Unzip("AOS")["manifest.json"];
    EXPECT_THAT(list, HasSubstr(R"("MANIFEST_NAME":"AOS","HASH":")" + Md5(Output("shipped/AOS/AOS"))));
    for (const std::string name : {"atlas", "animator", "bg", "scripts", "bgm", "effect"}) {
        const std::string file = Output("shipped/AOS/" + name);
        EXPECT_THAT(manifest, HasSubstr(R"({"name":")" + name + R"(","hash":")" + Md5(file)));
        EXPECT_THAT(list, HasSubstr('"' + name + "\":" + std::to_string(file.size())));
    }
}

TEST_F(Pipeline, RepeatsOnlyWhatChangedAndEndsLikeAFreshBake) {
    RunCleanly();
    EXPECT_EQ(Run().stepsRun, 0);

    Write("tables/VALUE.yaml", "- {INDEX: 2}");
    EXPECT_EQ(Run().stepsRun, 2) << "the table and its bundle";

    // Three kinds of damage at once: deleted sources, a deleted bundle and cache files that are
    // each a byte short. The next bake must drop what the sources no longer ask for and restore
    // the rest, to match a bake into a new folder.
    remove(Source("templates/UI/Fade.yaml"));
    remove_all(Source("art/Textures"));
    remove(m_Root / "out/shipped/AOS/scripts");
    for (const Path& cached : ListFiles(m_Root / "out/.bake")) resize_file(cached, file_size(cached) - 1);
    RunCleanly();
    RunCleanly("fresh");
    EXPECT_EQ(Snapshot("out"), Snapshot("fresh"));
}

TEST_F(Pipeline, AMistakeNamesItsLineAndKeepsTheLastOutput) {
    RunCleanly();
    const auto good = Snapshot("out");

    const struct {
        const char *file, *text, *report;
    } cases[] = {
        {"art/Item/x.txt", "[x]\nww\nwQ", "x.txt:3: 'Q' is not in the palette"},
        {"art/Item/x.yaml", "x:\n  layers:\n    - coin\n    - nothing",
         "x.yaml:4: there is no grid or recipe 'nothing'"},
        {"art/Item/x.yaml", "x:\n  use: coin\n  colour: r", "x.yaml:3: unknown key 'colour'"},
        {"art/Item/x.yaml", "\nx: {rows: [w1]}", "x.yaml:2: 'x' has digits"},
        {"art/Item/x.yaml", "x: {ramp: r, layers: [{rows: [1], tint: k/50}]}", "x.yaml:1: 'x' blends a colour"},
        {"art/Item/x.yaml", "x: {use: x}", "x.yaml:1: there is no grid or recipe 'x'"},
        {"art/Item/x.yaml", "coin: {size: 1, color: r}", "x.yaml:1: 'coin' is already defined"},
        {"tables/X.yaml", "- a: 1\n  a: 2", "X.yaml:2: the key 'a' is repeated"},
        {"tables/X.yaml", "a: 1\nb: c: d", "X.yaml:2: "},
        {"texts/server/x.yaml", "\n3: {en: a, ko: b}", "x.yaml:2: the text 3 is already defined"},
        {"texts/local/x.yaml", "1: {en: a}", "x.yaml:1: 'ko' is missing"},
        {"templates/X.yaml", "name: X\nextends: Nope", "X.yaml:2: there is no template 'Nope'"},
        {"templates/X.yaml", "name: X\nextends: X", "X.yaml:2: 'X' extends itself"},
        {"templates/X.yaml", "children:\n  - extends: X", "X.yaml:2: 'X' contains itself"},
        {"templates/X.yaml", "extends: UI/Fade\nwith: {a: 1}", "X.yaml:2: 'UI/Fade' has no parameter 'a'"},
        {"templates/X.yaml", "name: X\ntag: $what", "X.yaml:2: unknown parameter '$what'"},
        {"templates/X.yaml", "name: X\nButton:", "X.yaml:2: there is no 'Button' to remove"},
    };
    for (const auto& [file, text, report] : cases) {
        Write(file, text);
        // ElementsAre with one matcher demands exactly one mistake, so a follow-up error fails the
        // test too.
        EXPECT_THAT(Run().mistakes, ElementsAre(HasSubstr(report)));
        // Left in place, the file would add its mistake to the later cases that write a different
        // one.
        remove(Source(file));
    }
    EXPECT_EQ(Snapshot("out"), good);
}

}  // namespace
}  // namespace bake
