#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/s_layer.h"
#include "framework/core/singleton.h"

namespace Kelvarine {

/// The layer stack: the open screens, at most one of each class, with the back key, the screen sizes and the tick.
///
/// A screen's class need only be declared, not defined, for everything but GetObject and the on-created form of Push.
/// Operations on a screen that is not open do nothing.
class GameManager final : public SingletonGameObject<GameManager> {
public:
    static inline Event<bool> OnApplicationFocusEvent;
    static inline Event<SLayer*> OnChangeTopLayer;

    void Initialization(EnumValue rootTag, float width, float height);
    void InitUIRootTag(EnumValue tag);
    void InitDefaultScreenSize(float width, float height);
    void DisposeObject() override;

    /// Opens a screen, shown or hidden as its template is. Nothing happens when it is open already.
    template <class T>
    void Push(std::string_view path, Action disposeCallback = {}, Node* parent = nullptr) {
        if (SLayer* layer = Open(KeyOf<T>(), path, parent)) layer->SetDisposeCallback(std::move(disposeCallback));
        CheckTopLayer();
    }

    /// Opens a screen and hands it to `callback`, unless it has closed itself during its set-up.
    template <class T>
    void Push(std::invocable<T&> auto&& callback, std::string_view path) {
        if (T* layer = dynamic_cast<T*>(Open(KeyOf<T>(), path, nullptr))) callback(*layer);
        CheckTopLayer();
    }

    /// The screen is out of the table before it is disposed, so its dispose action can open the same class again.
    template <class T>
    void Pop() {
        Pop(KeyOf<T>());
    }
    /// The screen is still in the table while it is disposed.
    void Pop(SLayer* layer);
    /// Closes every screen, those that dispose actions open meanwhile too.
    void Clear(const Action& callback);
    void DestroySLayer(SLayer* layer);

    using SObject::Hide;
    using SObject::Show;
    template <class T>
    void Show() {
        if (SLayer* layer = Find(KeyOf<T>())) layer->Show();
    }
    template <class T>
    void Hide() {
        if (SLayer* layer = Find(KeyOf<T>())) layer->Hide();
    }

    template <class T>
    void Notify(EnumValue value) {
        if (SLayer* layer = Find(KeyOf<T>())) layer->Notify(value);
    }
    template <class T>
    void SendObject(EnumValue value, SObject* object) {
        if (SLayer* layer = Find(KeyOf<T>())) layer->ReceiveObject(value, object);
    }
    template <class T>
    bool CheckResult(EnumValue value) {
        SLayer* layer = Find(KeyOf<T>());
        return layer && layer->CheckResult(value);
    }
    void NotifyAll(EnumValue value);

    template <class T>
    bool HasKey() const {
        return Find(KeyOf<T>()) != nullptr;
    }
    template <class T>
    T* GetObject() const {
        return dynamic_cast<T*>(Find(KeyOf<T>()));
    }
    template <class T>
    bool TryGetObject(T*& layer) const {
        return (layer = GetObject<T>()) != nullptr;
    }
    template <class T>
    bool IsActive() const {
        const SLayer* layer = Find(KeyOf<T>());
        return layer && layer->GetNode().IsActiveSelf();
    }
    template <class T>
    bool IsTop() const {
        return HasKey<T>() && Find(KeyOf<T>()) == GetTopLayer();
    }

    /// The deepest screen that is active and top-checkable; of equals, the one opened first.
    SLayer* GetTopLayer() const;
    void CheckTopLayer();
    Node* GetUIRoot() const { return m_TransUIRoot; }

    /// Disposes a list of pooled slots, held by Ref or by Lease, and empties it.
    template <class Slot>
    static void DisposeObjectList(std::vector<Slot>& list) {
        for (const Slot& slot : std::exchange(list, {})) {
            if (slot) slot->DisposeObject();
        }
    }

    /// Message boxes get the back key before any screen, the oldest first.
    void AddPopup(SLayer* layer);
    void RemovePopup(SLayer* layer);

    /// Scaled seconds plus the time out of focus: the base of the game clock.
    double GetTick() const { return m_Tick; }
    void ClearTick() { m_Tick = 0; }
    double GetPlayTime() const { return m_PlayTime; }
    void ClearPlayTime() { m_PlayTime = 0; }

    bool IsPortrait() const { return DeviceScreenSize.y > DeviceScreenSize.x; }

    /// How much more than the design screen the device shows.
    Vec2 Ratio{0};
    /// The band, in design units, by which a taller device exceeds the design at each end.
    Vec2 FixPixel{0};
    Vec2 DeviceScreenSize{0};
    Vec2 GameScreenSize{0};

private:
    /// Stands for a class without needing its definition, which typeid would.
    using Key = const char*;
    template <class T>
    static Key KeyOf() {
        static char unique;
        return &unique;
    }

    struct Entry {
        Key key;
        Ref<SLayer> layer;
    };

    SLayer* Find(Key key) const;
    SLayer* Open(Key key, std::string_view path, Node* parent);
    void Pop(Key key);
    void Close(SLayer& layer);
    void Forget(const SLayer& layer);

    void FrameStep() override;
    void OnFocus(bool hasFocus) override;

    std::vector<Entry> m_Dic;
    std::vector<Lease<SLayer>> m_EscapePopupQueue;
    Ref<SLayer> m_TopLayer;
    bool m_HasTopLayer = false;
    Ref<Node> m_TransUIRoot;

    // Doubles: a float that grows by a frame at a time runs fast or slow within hours.
    double m_Tick = 0;
    double m_PlayTime = 0;
    std::int64_t m_PauseTime = Time::Date();
};

}  // namespace Kelvarine
