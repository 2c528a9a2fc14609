/*
 * Creates sheet nodes from prefabs beneath the node tagged with the host's `rootTag`, and reports
 * the player's choice. OpenAny stores the answer in the new Sheet and suspends the scene beneath
 * it. Buttons and the back key both end in Close, which destroys the node and then runs the
 * answer.
 */
#include "platform/sheets/sheet.h"

#include <stdexcept>

#include "engine/core/instances.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace platform {

using namespace engine;

namespace {

Node* InstantiateOverGame(std::string_view name) {
    return Instantiate("Prefabs/Sheets/" + std::string(name), Node::FindWithTag(SheetHost::Get().rootTag));
}

}  // namespace

SheetHost& SheetHost::Get() {
    return Instances::Of<SheetHost>();
}

Ref<Node> OpenAdBanner() {
    return InstantiateOverGame("AdBanner");
}

Sheet& Sheet::OpenAny(std::string_view name, SheetAnswer answer) {
    Node* node = InstantiateOverGame(name);
    Sheet* sheet = node ? node->GetComponent<Sheet>() : nullptr;
    // Covers both a prefab that gave no node and a root without a Sheet component.
    if (!sheet) throw std::runtime_error("the assets lack the sheet " + std::string(name));

    sheet->m_Answer = std::move(answer);
    Scene::Get().SuspendBeneath(*node);
    return *sheet;
}

void Sheet::Close(bool isAccepted) {
    GetNode().Destroy();
    // m_Answer is emptied before the call, so a repeated Close runs nothing.
    if (const SheetAnswer answer = std::exchange(m_Answer, nullptr)) answer(isAccepted);
}

void Sheet::FrameStep() {
    // In the frame in which a sheet opens, the back key is still the game's.
    if (Scene::Get().IsSuspended() && Input::WasBackPressed()) OnBack();
}

std::string Sheet::Text(int id, std::string_view argument) {
    constexpr std::string_view kPLACE = "{0}";
    std::string text = SheetHost::Get().localText(id);
    // Replaces the first "{0}" only; a text without one comes back unchanged.
    if (const auto place = text.find(kPLACE); place != std::string::npos) text.replace(place, kPLACE.size(), argument);
    return text;
}

}  // namespace platform
