#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/scene/collider.h"
#include "framework/resources/resource_manager.h"

namespace engine {
class Animation;
class AnimationState;
class Camera;
}  // namespace engine

namespace widgets {
class ScrollView;
class Sprite;
}  // namespace widgets

namespace Kelvarine {

/// The small services that belong to nobody: reading tables, rolling chances, comparing dates, finding what the
/// finger is on, fitting things into boxes, and asking the device for something.
class UtilManager final : public SingletonObject<UtilManager> {
public:
    /// One T for each element of a JSON array, in file order. A missing asset gives an empty list. T is a record, or a
    /// shared pointer to one.
    template <class T>
    std::vector<T> ParseToBundleData(TextOrMember bundle, std::string_view path, std::string_view extension) const {
        std::vector<T> list;
        if (const auto asset = ResourceManager::Instance().LoadBundle<TextAsset>(bundle, path, extension)) {
            ParseToData(*asset, list);
        }
        return list;
    }

    template <class T>
    void ParseToData(const TextAsset& textAsset, std::vector<T>& list) const {
        const Json table = Json::Parse(textAsset.text).value_or(Json());
        for (const Json& element : table.Items()) {
            if (!FromJson(element, list.emplace_back())) list.pop_back();
        }
    }

    /// Whether `rate` is at least a whole number drawn from `min` to `max`. With 1 and 100 it is a percent roll.
    bool CheckRandom(int min, int max, double rate) const;

    /// Seconds from `curTime` to `compareDT`: positive when that is later.
    double GetRemainTime(std::int64_t curTime, std::int64_t compareDT) const;
    /// Whether the two fall on different local dates. No date, 0, differs from every day.
    bool IsDifferentDay(std::int64_t curTime, std::int64_t compareDT) const;
    /// Both ends belong to the window, and 0 leaves an end open.
    bool IsValidTime(std::int64_t stdt, std::int64_t curTime, std::int64_t eddt) const;

    template <class T>
    T* FindObject(TextOrMember tag) const {
        const Node* node = Node::FindWithTag(tag);
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// The node of the first collider under the pointer. With a tag, the first that carries it.
    Node* GetTouchObject(const Camera& camera, TextOrMember tag = "") const;

    /// The T on the first collider under the pointer that has one.
    template <class T>
    T* GetTouchObject() const {
        for (const Collider* hit : RaycastTouch()) {
            if (T* match = hit->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// The sum of the local positions up to the top node, whose own is left out.
    Vec2 GetObjectPosition(const Node& obj) const;

    /// The offset of the first of `count` cells that centres them all.
    float GetFirstObjectPositionX(float cellWidth, int count) const { return (1 - count) * 0.5f * cellWidth; }
    float GetFirstObjectPositionY(float cellHeight, int count) const { return (count - 1) * 0.5f * cellHeight; }

    /// The current size, shrunk in proportion when it does not fit.
    Vec2 FixedToMaxSize(float maxWidth, float maxHeight, float currentWidth, float currentHeight) const;
    /// Shrinks or enlarges the sprite, in proportion, until it just fits.
    void FixedToMaxSize(Sprite& sprite, float maxWidth, float maxHeight) const;

    /// Stretches the view's window to the height of the device.
    void CalculateScrollArea(ScrollView& scrollView) const;

    /// Counts from 1.
    AnimationState* GetAnimationState(Animation& animation, int findIndex) const;
    AnimationState* GetAnimationState(Animation& animation, std::string_view name) const;

    /// Who shows a link to the player. Until the game names someone, links go straight to the desktop.
    void SetLinkOpener(std::function<void(const std::string&)> opener) { m_LinkOpener = std::move(opener); }
    /// `resumeCallback` runs once, when the game next regains focus.
    void OpenURL(const std::string& path, Action resumeCallback = {});
    void SendToMail(std::string_view emailAddress, std::string_view subject, std::string_view body,
                    std::string_view uuid, std::string_view loginType, std::string_view bundleVer) const;
    std::string EscapeURL(std::string_view url) const;

    std::string Clipboard() const;
    void SetClipboard(const std::string& text) const;
    /// A desktop has nothing to shake.
    void Vibrator() const {}
    void KillApp() const;
    /// Saves the screen in the data folder, named after the milliseconds since midnight UTC.
    void ScreenShot() const;

    /// A random GUID in Base64, without any "/".
    std::string GetNewGuid() const;

private:
    std::vector<Collider*> RaycastTouch() const;
    void OpenLink(const std::string& address) const;

    std::function<void(const std::string&)> m_LinkOpener;
    Action m_OpenURLCallback;
};

}  // namespace Kelvarine
