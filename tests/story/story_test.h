#pragma once

#include "story/example/example_game.h"
#include "support/framework_test.h"

/// The example game, opened and not yet playing. Its bundles hold the video "flight", of one second, and a damaged
/// one, "torn".
class StoryTest : public FrameworkTest {
protected:
    using Line = example::StoryManager::Line;

    StoryTest();

    /// Plays these lines, each written as JSON, in place of the episode.
    std::vector<Line> Play(const std::vector<std::string>& lines);
    /// A tap that hits no button and no hotspot.
    void TapAnywhere() { Tap({-300, 500}); }

    /// A component on the node of that path, such as "Background/picture".
    template <class T>
    T& At(std::string_view path) const {
        const engine::Node* node = m_Root.Find(path);
        if (!node || !node->GetComponent<T>()) throw std::runtime_error("there is no such " + std::string(path));
        return *node->GetComponent<T>();
    }
    bool Shows(std::string_view path) const { return m_Root.Find(path) && m_Root.Find(path)->IsActive(); }
    bool IsDirecting(std::string_view layer) const {
        return Shows(layer) && At<Kelvarine::UIBaseVNLayer>(layer).EnableDirection();
    }
    const std::string& Words() const { return At<widgets::Label>("words").text; }
    Vec2 CameraPlace() const { return m_Root.Find("Camera")->LocalPosition(); }

    example::StoryManager& m_Story = example::StoryManager::Instance();

private:
    void LoadBundles();
};
