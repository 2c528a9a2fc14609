/*
 * Builds nodes from JSON templates and checks how their names are bound and how mistakes are
 * reported. Make parses a text and instantiates it without a parent; the Probe components in it
 * then show what was set, bound and called. Make expects well-formed JSON, so the faulty cases are
 * wrong in their content and not in their syntax.
 */
#include "engine/scene/template.h"

#include "engine/probe.h"
#include "engine/scene/binder.h"

namespace engine {
namespace {

using Templates = ProbeTest;

Node& Make(std::string_view json) {
    return Template("Sample.json", *Json::Parse(json)).Instantiate(nullptr);
}

TEST_F(Templates, NamesBindToTheNearestNodeAndHandler) {
    Node& root = Make(R"({"name": "root", "Probe": {"amount": 3, "collider": "right/part"}, "children": [
        {"name": "left", "children": [{"name": "part"}]},
        {"name": "right", "active": false, "children": [
            {"name": "part", "Collider": {"radius": 2}},
            {"name": "user", "Probe": {"other": "part", "handler": "root/Ping"}}]}]})");
    // Two nodes are called "part". The user sits beside right/part, so its plain "part" means that
    // one, while the root has to spell out "right/part".
    Probe &top = *root.GetComponent<Probe>(), &user = *root.Find("user")->GetComponent<Probe>();

    EXPECT_EQ(top.amount, 3);
    EXPECT_EQ(top.collider->radius, 2);
    EXPECT_EQ(user.other->Path(), "root/right/part");
    // Under an inactive parent the component is created but does not run. Its handler can be
    // called all the same.
    EXPECT_EQ(user.calls["create"], 1);
    EXPECT_FALSE(user.IsRunning());
    user.handler();
    EXPECT_EQ(top.calls["ping"], 1);
}

TEST_F(Templates, AMistakeNamesTheFileAndTheKeyAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Gadget": {}})", "Gadget"},
        {R"({"place": [1, 2]})", "place"},
        {R"({"Probe": {"weight": 1}})", "Probe.weight"},
        {R"({"Probe": {"amount": "many"}})", "Probe.amount"},
        {R"({"Probe": {"other": "nobody"}})", "nobody"},
        {R"({"Probe": {"collider": "."}})", "Probe.collider"},
        {R"({"children": [{"Probe": {"handler": "Pong"}}]})", "Pong"},
    };
    // The "." case names a node that exists but has no Collider, so the message gives the key and
    // not the name.
    for (const auto& [json, key] : cases) {
        try {
            Make(json);
            ADD_FAILURE() << "accepted " << json;
        } catch (const TemplateError& error) {
            const std::string_view message = error.what();
            EXPECT_TRUE(message.starts_with("Sample.json") && message.find(key) != message.npos) << message;
        }
        // The last case fails in a child, when its parent has already been begun, and still no
        // node may remain.
        EXPECT_EQ(Scene::Get().NodeCount(), 0);
    }
}

}  // namespace
}  // namespace engine
