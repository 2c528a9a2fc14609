/*
 * Keeps the gem, gold and piece counters in step with what the player owns. A transaction sends
 * DumpItem before it changes the counts, which notes them in m_DicOfItem, and an update or obtain
 * notice afterwards. UpdateQty then compares the note with the present count and moves the label
 * only if the two differ. An obtain notice plays UIAssetDirection first and leaves the counting to
 * its callback. The counts themselves stay in DataManager and are read afresh when needed.
 */
#include "lobby/display/ui_top_bar.h"

#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/scene/register.h"
#include "framework/util/util_manager.h"
#include "lobby/display/label_manager.h"
#include "lobby/display/ui_asset_direction.h"

namespace game {
namespace {

using Constants::kITEM_GEM;
using Constants::kITEM_GOLD;
using Constants::kITEM_PIECE;
using kLABEL = LabelManager::kLABEL;

constexpr float kCOUNT_SECONDS = 0.5f;
// FindLabel needs a case for every key here, because the loops below dereference its result
// unchecked.
const std::map<int, kLABEL> kCOUNTERS = {
    {kITEM_GEM, kLABEL::MainGem}, {kITEM_GOLD, kLABEL::MainGold}, {kITEM_PIECE, kLABEL::MainPiece}};

int Owned(int itemCode) {
    return DataManager::Instance().GetItemCount(itemCode);
}

}  // namespace

REGISTER_COMPONENT(UITopBar);

void UITopBar::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    // Written straight in, without counting up. m_DicOfItem is not filled here, so until the first
    // DumpItem a lookup in it yields 0.
    for (const auto& [itemCode, kind] : kCOUNTERS) FindLabel(itemCode)->text = std::to_string(Owned(itemCode));
}

void UITopBar::Hide() {
    SLayer::Hide();
    // The bar may come back over a battle that stands still, where a count that is under way would never end.
    for (const auto& [itemCode, kind] : kCOUNTERS)
        LabelManager::Instance().PlayNumberEffect(kind, *FindLabel(itemCode), Owned(itemCode), 0);
}

void UITopBar::Notify(EnumValue value) {
    // Matched by name, and a name that kNOTIFY lacks is ignored.
    const auto code = EnumFromName<kNOTIFY>(value.Name());
    if (!code) return;
    switch (*code) {
        case kNOTIFY::UpdateGem: return UpdateQty(*m_LabelOfGem, kITEM_GEM, false);
        case kNOTIFY::UpdateGold: return UpdateQty(*m_LabelOfGold, kITEM_GOLD, false);
        case kNOTIFY::UpdateBone: return UpdateQty(*m_LabelOfPiece, kITEM_PIECE, false);
        case kNOTIFY::ObtainGem: return UpdateQty(*m_LabelOfGem, kITEM_GEM, true);
        case kNOTIFY::ObtainGold: return UpdateQty(*m_LabelOfGold, kITEM_GOLD, true);
        case kNOTIFY::ObtainBone: return UpdateQty(*m_LabelOfPiece, kITEM_PIECE, true);
        case kNOTIFY::UpdateAll: return UpdateAll();
        case kNOTIFY::DumpItem: return DumpItem();
        case kNOTIFY::ChangeInGameLayer: return ChangeLayer(kLAYER::InGamePopup);
        case kNOTIFY::ChangeDefaultLayer: return ChangeLayer(kLAYER::UI);
    }
}

void UITopBar::UpdateQty(Label& label, int itemCode, bool isShowDirection) {
    // With 100 noted and 70 owned the count runs; with 100 and 100 nothing happens. The note is
    // not renewed here, so a second notice without a DumpItem in between is still compared with
    // the old 100.
    if (!kCOUNTERS.contains(itemCode) || m_DicOfItem[itemCode] == Owned(itemCode)) return;

    // The count is read when it starts: the player may spend while the coins are still in the air.
    const Action count = Guard([&label, itemCode] {
        LabelManager::Instance().PlayNumberEffect(kCOUNTERS.at(itemCode), label, Owned(itemCode), kCOUNT_SECONDS);
    });
    if (isShowDirection) {
        UIAssetDirection::Play(itemCode, count);
    } else {
        count();
    }
}

void UITopBar::UpdateAll() {
    for (const auto& [itemCode, kind] : kCOUNTERS) UpdateQty(*FindLabel(itemCode), itemCode, false);
}

void UITopBar::DumpItem() {
    for (const auto& [itemCode, kind] : kCOUNTERS) m_DicOfItem[itemCode] = Owned(itemCode);
}

void UITopBar::ChangeLayer(kLAYER layerName) {
    // Nothing below the bar names a layer of its own, so all of it follows.
    GetNode().SetLayer(EnumName(layerName));
}

Vec2 UITopBar::GetUIPosition(int itemCode) const {
    // An item without a counter gets the screen's centre.
    const Label* label = FindLabel(itemCode);
    return label ? UtilManager::Instance().GetObjectPosition(label->GetNode()) : Vec2{0};
}

Label* UITopBar::FindLabel(int itemCode) const {
    switch (itemCode) {
        case kITEM_GEM: return m_LabelOfGem;
        case kITEM_GOLD: return m_LabelOfGold;
        case kITEM_PIECE: return m_LabelOfPiece;
        default: return nullptr;
    }
}

}  // namespace game
