/*
 * Keeps the top layer current: showing or hiding a screen switches its node first and then has
 * GameManager check the top again.
 */
#include "framework/core/s_layer.h"

#include "framework/core/game_manager.h"
#include "widgets/panel.h"

namespace Kelvarine {

void SLayer::Initialization() {
    IsEscapeEvent = true;
    IsTopCheckable = true;
    UpdateDepth();
}

void SLayer::UpdateDepth() {
    m_Panel = GetComponent<Panel>();
    // Without a Panel, Depth keeps its value.
    if (m_Panel) Depth = m_Panel->depth;
}

void SLayer::DisposeObject() {
    RunOnce(m_ActionOfDispose);
}

void SLayer::Show() {
    SObject::Show();
    GameManager::Instance().CheckTopLayer();
}

void SLayer::Hide() {
    SObject::Hide();
    GameManager::Instance().CheckTopLayer();
}

}  // namespace Kelvarine
