/*
 * Finds the picture of one notice, first in the cache and then through a queued packet. Both ways
 * meet in UpdateTexture, which shows it, fits the touch area and has the board restack; only a
 * download goes on to SaveTexture. The cache holds a record and, beside it, the PNG itself.
 */
#include "framework/popups/ui_notice_slot.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/packets/packet_manager.h"
#include "framework/packets/web_packets.h"
#include "framework/popups/ui_notice.h"
#include "framework/util/util_manager.h"
#include "widgets/picture.h"
#include "widgets/touch_area.h"

namespace Kelvarine {

REGISTER_COMPONENT(UINoticeSlot);

void UINoticeSlot::UpdateUI(const NoticeData& data) {
    Show();
    // Must come before LoadTexture, which derives its file paths from this data.
    m_Data = data;
    if (LoadTexture()) return;

    m_Packet = std::make_shared<BytesPacket>(Guard(std::bind_front(&UINoticeSlot::ResponseDownloadDone, this)));
    m_Packet->SetPath(m_Data.IMAGE_PATH);
    PacketManager::Instance().AddPacket(m_Packet);
}

float UINoticeSlot::GetTextureHeight() const {
    return m_Texture->texture ? m_Texture->texture->Size().y : 0;
}

void UINoticeSlot::OnBtn() {
    if (!m_Data.AOS_URL.empty()) UtilManager::Instance().OpenURL(m_Data.AOS_URL);
}

void UINoticeSlot::DisposeObject() {
    m_Data = {};
    // Disposing of the packet clears its result handler, so a late answer cannot reach a destroyed
    // slot.
    if (const auto packet = std::exchange(m_Packet, nullptr)) packet->DisposePacket();
    m_Texture->texture = nullptr;
    GetNode().Destroy();
}

bool UINoticeSlot::LoadTexture() {
    // Only the record's presence counts here, not its contents. A cached picture that does not
    // decode is downloaded again.
    const auto png = ReadFile(GetRecordPath()) ? ReadFile(GetImageFilePath()) : std::nullopt;
    return png && UpdateTexture(*png);
}

void UINoticeSlot::ResponseDownloadDone(const std::string& error, const std::string& bytes) {
    m_Packet = nullptr;
    // Bytes are saved only once they have decoded, so an error page sent as a success stays out of
    // the cache.
    if (error.empty() && UpdateTexture(bytes)) SaveTexture(bytes);
}

bool UINoticeSlot::UpdateTexture(const std::string& png) {
    auto image = Image::DecodePng(png);
    if (!image) return false;

    m_Texture->texture = std::make_shared<Texture>(m_Data.IMAGE_PATH, std::move(*image));
    m_Texture->MakePixelPerfect();
    m_BoxCollider->size = m_Texture->Size();
    // The picture hangs down from the node: at a height of 300 it reaches from 0 to -300, with its
    // center at -150.
    m_BoxCollider->center = {0, -GetTextureHeight() / 2};
    // Comes after the texture is set, since the board asks for GetTextureHeight when it restacks.
    GameManager::Instance().Notify<UINotice>(UINotice::kNOTIFY::UpdateHeight);
    return true;
}

void UINoticeSlot::SaveTexture(const std::string& png) const {
    if (GetRecordPath().empty()) return;
    const Vec2 size = m_Texture->texture->Size();
    const NoticeFileData record{ToInt(size.x), ToInt(size.y), GetImageFilePath()};

    // The record comes last, so that there is never one without its picture.
    if (!WriteFile(GetImageFilePath(), png) || !WriteFile(GetRecordPath(), ToJson(record).Dump())) {
        // The picture is already on screen, so a failed write only costs another download later.
        Log::Warning("cannot cache the notice " + GetRecordPath());
    }
}

std::string UINoticeSlot::GetRecordPath() const {
    return UINotice::GetNoticeLocalPath(m_Data.IMAGE_PATH);
}

}  // namespace Kelvarine
