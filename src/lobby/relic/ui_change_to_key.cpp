/*
 * Runs the screen that turns pieces into keys of one grade, one or ten at a time. UpdateUI stores
 * the grade, from which the prices, the key sprites and the name follow. A purchase passes through
 * Exchange, which checks the pieces and sends the request; the reply refreshes the chests behind
 * the screen and then closes it.
 */
#include "lobby/relic/ui_change_to_key.h"

#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/notifications.h"
#include "engine/animation/animation.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/button_looks.h"
#include "lobby/display/sprite_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

using namespace Constants;
using enum ChestInfoData::kGRADE;

constexpr int kTEXT_KEY_NAMES = 14100;  // + the grade

struct KeyPrices {
    int one, ten;
};
constexpr KeyPrices kPRICES_OF_UNKNOWN_KEY{100000, 100000};

// The two numbers are not yet prices in pieces: GetPriceX1 and GetPriceX10 pass them through
// DataManager::GetValue first. A new grade needs a case here and another in UpdateKeyName.
KeyPrices PricesOf(ChestInfoData::kGRADE grade) {
    switch (grade) {
        case Basic: return {kVALUE_PIECE_NEED_TO_CHANGE_TO_NORMAL_KEY_1, kVALUE_PIECE_NEED_TO_CHANGE_TO_NORMAL_KEY_10};
        case Unique: return {kVALUE_PIECE_NEED_TO_CHANGE_TO_UNIQUE_KEY_1, kVALUE_PIECE_NEED_TO_CHANGE_TO_UNIQUE_KEY_10};
        case Legend: return {kVALUE_PIECE_NEED_TO_CHANGE_TO_LEGEND_KEY_1, kVALUE_PIECE_NEED_TO_CHANGE_TO_LEGEND_KEY_10};
    }
    return kPRICES_OF_UNKNOWN_KEY;
}

void ShowOffer(Label& label, Sprite& button, int price, const char* readyLook) {
    label.text = std::to_string(price);
    // The locked look only changes the sprite. A touch still reaches Exchange, which checks the
    // pieces itself.
    button.sprite = DataManager::Instance().HasItem(kITEM_PIECE, price) ? readyLook : kSPRITE_PLAIN_LOCKED;
}

}  // namespace

REGISTER_COMPONENT(UIChangeToKey);

void UIChangeToKey::UpdateUI(ChestInfoData::kGRADE grade) {
    // Stored first, since the prices and the name below are worked out from it.
    m_Grade = grade;
    for (Sprite* key : m_ListOfKeySprites) SpriteManager::Instance().UpdateKey(*key, grade);
    UpdateNeedPiece();
    UpdateHasPiece();
    UpdateKeyName();
}

int UIChangeToKey::GetPriceX1() const {
    return DataManager::GetValue(PricesOf(m_Grade).one);
}

int UIChangeToKey::GetPriceX10() const {
    return DataManager::GetValue(PricesOf(m_Grade).ten);
}

void UIChangeToKey::UpdateNeedPiece() {
    ShowOffer(*m_LabelOfx1, *m_SpriteOfButtonX1, GetPriceX1(), kSPRITE_PLAIN_READY);
    ShowOffer(*m_LabelOfx10, *m_SpriteOfButtonX10, GetPriceX10(), kSPRITE_BUY_READY);
}

void UIChangeToKey::UpdateHasPiece() {
    m_LabelOfHasPiece->text = std::to_string(DataManager::Instance().GetItemCount(kITEM_PIECE));
}

void UIChangeToKey::UpdateKeyName() {
    switch (m_Grade) {
        case Basic: m_LabelOfKeyName->color = kCOLOR_OF_NORMAL; break;
        case Unique: m_LabelOfKeyName->color = kCOLOR_OF_UNIQUE; break;
        case Legend: m_LabelOfKeyName->color = kCOLOR_OF_LENGEND; break;
        // For an unlisted grade the label keeps both its old colour and its old text.
        default: return;
    }
    m_LabelOfKeyName->text = BundleText(kTEXT_KEY_NAMES + static_cast<int>(m_Grade));
}

void UIChangeToKey::Exchange(int keys, int price) {
    // While the animation plays the check stops at its first half, so CheckMoney isn't called at
    // all. When CheckMoney turns the price down, no sound plays and no request goes out.
    if (m_Animation->IsPlaying() || !DataManager::Instance().CheckMoney(kITEM_PIECE, price, true, Close)) return;
    PlayEffect(kSOUND_EFFECT::Buy);
    NetworkManager::Instance().ReqChangeToKey(m_Grade, price, keys, [this] { RefreshItem(); });
}

void UIChangeToKey::RefreshItem() {
    UpdateHasPiece();
    // The new keys may make a chest ready to open, so the tab behind redraws its chests and its
    // own count of pieces.
    GameManager::Instance().Notify<UIRelic>(kRELIC_NOTIFY::RefreshChest);
    // A finished exchange leaves by the same way as the back key, with its sound and its wait for
    // the animation.
    OnEscapeEvent();
}

void UIChangeToKey::OnEscapeEvent() {
    if (m_Animation->IsPlaying()) return;
    PlayEffect(kSOUND_EFFECT::ButtonBack);
    Close();
}

void UIChangeToKey::Close() {
    GameManager::Instance().Pop<UIChangeToKey>();
}

}  // namespace game
