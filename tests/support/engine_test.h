#pragma once

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/scene/template.h"

/// A bare engine with the tests' assets, a UI root and a camera. Places are design units from the screen's centre.
class EngineTest : public testing::Test {
protected:
    using Vec2 = engine::Vec2;

    EngineTest() {
        m_Root.SetLocalScale(Vec2{1 / engine::kDESIGN_UNITS_PER_WORLD_UNIT});
        engine::Node::Create("Camera", &m_Root).AddComponent<engine::Camera>();
    }

    /// A copy of a template of tests/content/templates, under the UI root.
    engine::Node& Open(const std::string& name) {
        engine::Node* node = engine::Instantiate("Prefabs/" + name, &m_Root);
        if (!node) throw std::runtime_error("there is no template " + name);
        return *node;
    }

    /// The same for a template that is written out as JSON.
    engine::Node& Build(std::string_view json) {
        return engine::Template("inline", engine::Json::Parse(json).value()).Instantiate(&m_Root);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_Engine.Step();
    }
    void Wait(float seconds) { Step(engine::ToInt(std::round(seconds * engine::Time::kFRAMES_PER_SECOND))); }

    // One frame of input each.
    void Press(Vec2 place) {
        engine::Input::Get().Press(ToPixel(place));
        Step();
    }
    void Move(Vec2 place) {
        engine::Input::Get().Move(ToPixel(place));
        Step();
    }
    void Release() {
        engine::Input::Get().Release();
        Step();
    }
    void Tap(Vec2 place) {
        Press(place);
        Release();
    }

    static Vec2 ToPixel(Vec2 place) { return place + engine::kDESIGN_SCREEN / 2.f; }

    engine::TempFolder m_Folder;
    engine::Engine m_Engine{
        {.dataFolder = m_Folder.Path(), .assetFolders = {engine::ProgramFolder() + "/test-assets"}}};
    engine::Node& m_Root = engine::Node::Create("UIRoot");
};
