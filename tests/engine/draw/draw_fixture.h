/*
 * Runs an engine on a screen of a few pixels, so that a test can state a whole picture as text.
 * Make builds nodes from JSON beneath a scaled root, AddSprite gives them pictures made of
 * letters, and Screen captures the result and turns it back into letters.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/texture.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "widgets/sprite.h"

/// A tiny screen with one design unit to the pixel, whose pictures are written and read as rows of letters.
class DrawTest : public testing::Test {
protected:
    using Rows = std::vector<std::string>;

    explicit DrawTest(engine::Vec2 screen = {8, 4})
        : m_Engine({.assetFolders = {engine::ProgramFolder() + "/test-assets"}, .screenSize = screen}) {
        // World units to the pixel: a view 4 units wide on 8 pixels would give 0.5. Nodes beneath
        // the root can then be placed in pixels, counted from the middle of the screen.
        m_Root.SetLocalScale(engine::Vec2{m_Camera.View().Size().x / screen.x});
    }

    engine::Node& Make(const std::string& json) {
        return engine::Template("test", engine::Json::Parse(json).value()).Instantiate(&m_Root);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) m_Engine.Step();
    }

    /// The letter 'a' is the colour #610000, and so on.
    static engine::Image ImageOf(const Rows& rows) {
        // The first row sets the width, so there must be at least one row and none may be shorter
        // than the first.
        engine::Image image(rows[0].size(), rows.size());
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) image.Row(y)[x] = {static_cast<uint8_t>(rows[y][x]), 0, 0, 255};
        }
        return image;
    }

    static widgets::Sprite& AddSprite(engine::Node& node, const Rows& rows, float border = 0) {
        const auto texture = std::make_shared<engine::Texture>("letters", ImageOf(rows));
        // The second rectangle is the first drawn in by the border on every side: 8 by 4 with a
        // border of 1 gives (1, 1) to (7, 3).
        const engine::AtlasSprite whole{{{0, 0}, texture->Size()}, {engine::Vec2{border}, texture->Size() - border}};
        auto& sprite = node.AddComponent<widgets::Sprite>();
        sprite.atlas = std::make_shared<engine::Atlas>("Letters", texture, engine::Atlas::Sprites{{"whole", whole}});
        sprite.sprite = "whole";
        return sprite;
    }

    /// '.' is the backdrop.
    static Rows Screen() {
        const engine::Image image = engine::CaptureScreen();
        Rows rows(image.Height());
        for (int y = 0; y < image.Height(); ++y) {
            // The letters have no green and the backdrop has some. A faded letter takes on green
            // from what is behind it and reads as '.', so tests of fading look at the captured
            // colours instead.
            for (int x = 0; x < image.Width(); ++x) rows[y] += image.At(x, y).g == 0 ? image.At(x, y).r : '.';
        }
        return rows;
    }

    // Members are set up in the order in which they are declared. The engine must come first,
    // because the next two create nodes.
    engine::Engine m_Engine;
    engine::Camera& m_Camera = engine::Node::Create("camera").AddComponent<engine::Camera>();
    engine::Node& m_Root = engine::Node::Create("root");
};
