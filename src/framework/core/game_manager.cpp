/*
 * Keeps the open screens in a table keyed by class and works out from it which is on top and which
 * takes the back key. Opening instantiates a template, enters its layer and only then sets it up;
 * closing disposes the layer, takes it out, has the top checked and destroys the node. Entries are
 * Refs, so a layer destroyed elsewhere reads as null and is passed over. The same object measures
 * the device against the design size and runs the clocks.
 */
#include "framework/core/game_manager.h"

#include "engine/core/environment.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"

namespace Kelvarine {

void GameManager::Initialization(EnumValue rootTag, float width, float height) {
    InitUIRootTag(rootTag);
    InitDefaultScreenSize(width, height);
}

void GameManager::InitUIRootTag(EnumValue tag) {
    if (Node* root = Node::FindWithTag(tag.Name())) m_TransUIRoot = root;
}

void GameManager::InitDefaultScreenSize(float width, float height) {
    DeviceScreenSize = Environment::Get().screenSize;
    GameScreenSize = {width, height};

    const Vec2 scale = DeviceScreenSize / GameScreenSize;
    if (!IsPortrait()) {
        Ratio = scale;
    } else if (scale.x < scale.y) {
        Ratio = {1, scale.y / scale.x};
        // A 720 by 1280 design on a 1080 by 2400 device has scales of 1.5 and 1.875, so Ratio.y is
        // 1.25 and each band is 0.25 * 1280 / 2 = 160 units.
        FixPixel = {0, (Ratio.y - 1) * height * 0.5f};
    } else {
        Ratio = {scale.x / scale.y, 1};
    }
}

void GameManager::DisposeObject() {
    OnApplicationFocusEvent.Clear();
    OnChangeTopLayer.Clear();
}

SLayer* GameManager::Find(Key key) const {
    for (const Entry& entry : m_Dic) {
        if (entry.key == key && entry.layer) return entry.layer;
    }
    return nullptr;
}

SLayer* GameManager::Open(Key key, std::string_view path, Node* parent) {
    if (Find(key)) return nullptr;

    Node* node = Instantiate(path, parent ? parent : GetUIRoot());
    if (!node) return nullptr;
    const Ref<SLayer> layer = node->GetComponent<SLayer>();
    if (!layer) {
        node->Destroy();
        return nullptr;
    }

    // Entered before the set-up, so that Initialization can already find or close this layer
    // through the manager.
    m_Dic.push_back({key, layer});
    layer->Initialization();
    return layer;
}

void GameManager::Pop(Key key) {
    if (SLayer* layer = Find(key)) {
        Forget(*layer);
        Close(*layer);
    }
}

void GameManager::Pop(SLayer* layer) {
    const auto holdsIt = [layer](const Entry& entry) { return entry.layer.Get() == layer; };
    if (layer && std::ranges::any_of(m_Dic, holdsIt)) Close(*layer);
}

void GameManager::Close(SLayer& layer) {
    // Disposing may ask to close the same layer again; the flag turns that inner call away.
    if (std::exchange(layer.m_IsClosing, true)) return;
    layer.DisposeObject();
    // Must precede the check, or the layer about to be destroyed could still be chosen as top.
    Forget(layer);
    CheckTopLayer();
    layer.GetNode().Destroy();
}

void GameManager::Forget(const SLayer& layer) {
    // Compares layers, not keys, so a screen of the same class that a dispose action has just
    // opened stays.
    std::erase_if(m_Dic, [&](const Entry& entry) { return !entry.layer || entry.layer.Get() == &layer; });
}

void GameManager::Clear(const Action& callback) {
    const auto isOpen = [](const Entry& entry) { return entry.layer && !entry.layer->m_IsClosing; };
    // Searches from the start each time, since Close changes the table. A layer already closing is
    // skipped: Close would return at once and the loop would never end.
    for (auto next = m_Dic.begin(); (next = std::ranges::find_if(m_Dic, isOpen)) != m_Dic.end();) Close(*next->layer);

    m_Dic.clear();
    m_TopLayer = nullptr;
    m_HasTopLayer = false;
    callback();
}

void GameManager::DestroySLayer(SLayer* layer) {
    layer->DisposeObject();
    layer->Destroy();
}

void GameManager::NotifyAll(EnumValue value) {
    // Walks a copy, as a screen may open or close others when told; those opened meanwhile are not
    // told.
    for (const std::vector<Entry> entries = m_Dic; const Entry& entry : entries) {
        if (entry.layer) entry.layer->Notify(value);
    }
}

SLayer* GameManager::GetTopLayer() const {
    SLayer* top = nullptr;
    for (const auto& [key, layer] : m_Dic) {
        if (!layer || !layer->GetNode().IsActiveSelf() || !layer->IsTopCheckable) continue;
        if (!top || layer->Depth > top->Depth) top = layer;
    }
    return top;
}

void GameManager::CheckTopLayer() {
    if (!OnChangeTopLayer.HasHandlers()) return;

    // The flag tells "there was none" from "there was one, and it has been destroyed".
    SLayer* top = GetTopLayer();
    if (top == m_TopLayer.Get() && m_HasTopLayer == (top != nullptr)) return;
    // Recorded before the event, so a handler that changes the screens is compared with the new
    // top.
    m_TopLayer = top;
    m_HasTopLayer = top != nullptr;
    OnChangeTopLayer(top);
}

void GameManager::AddPopup(SLayer* layer) {
    // A box added again moves to the back and is held once.
    RemovePopup(layer);
    m_EscapePopupQueue.emplace_back(layer);
}

void GameManager::RemovePopup(SLayer* layer) {
    std::erase_if(m_EscapePopupQueue, [layer](const Lease<SLayer>& box) { return !box || box.Get() == layer; });
}

void GameManager::FrameStep() {
    m_Tick += Time::Delta();
    m_PlayTime += Time::Delta();
    if (!Input::WasBackPressed()) return;

    std::erase_if(m_EscapePopupQueue, [](const Lease<SLayer>& box) { return !box; });
    SLayer* target = m_EscapePopupQueue.empty() ? GetTopLayer() : m_EscapePopupQueue.front().Get();
    // The first box takes the press even with IsEscapeEvent off; no screen behind it is asked.
    if (target && target->IsEscapeEvent) target->OnEscapeEvent();
}

void GameManager::OnFocus(bool hasFocus) {
    if (hasFocus) {
        // Dates are in milliseconds: 90000 away adds 90 seconds. A clock set back meanwhile adds
        // nothing.
        m_Tick += static_cast<double>(std::max<std::int64_t>(Time::Date() - m_PauseTime, 0)) / 1000;
    } else {
        m_PauseTime = Time::Date();
    }
    OnApplicationFocusEvent(hasFocus);
}

}  // namespace Kelvarine
