/*
 * Fills the notice board and keeps its column in order. UpdateUI sorts the notices and gives each
 * valid one a slot. The slots find their pictures on their own and report through Notify, which
 * restacks the column. The slots also use GetNoticeLocalPath, so that IsNewNotice looks for the
 * same records that they write.
 */
#include "framework/popups/ui_notice.h"

#include <algorithm>

#include "engine/assets/bundle_cache.h"
#include "engine/core/environment.h"
#include "engine/core/files.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/popups/ui_notice_slot.h"
#include "framework/util/enum_extension.h"
#include "framework/util/text_extension.h"
#include "framework/util/util_manager.h"
#include "widgets/scroll_view.h"

namespace Kelvarine {
namespace {

constexpr std::string_view kPLATFORM = "AOS";

/// The cache keeps to a folder of its own, so that no notice takes a name that the game or the bundle cache uses.
constexpr std::string_view kNOTICE_FOLDER = "/notices/";

}  // namespace

REGISTER_COMPONENT(UINotice);

bool UINotice::IsValid(const NoticeData& notice, std::int64_t serverTime) {
    return (notice.PLATFORM.empty() || notice.PLATFORM == kPLATFORM) &&
           UtilManager::Instance().IsValidTime(notice.STDT, serverTime, notice.EDDT);
}

bool UINotice::IsNewNotice(const std::vector<NoticeData>& list, std::int64_t serverTime) {
    return std::ranges::any_of(list, [&](const NoticeData& notice) {
        // Looks for the record, not the picture. The slot writes the record last, so its presence
        // stands for a finished download.
        return IsValid(notice, serverTime) && !ReadFile(GetNoticeLocalPath(notice.IMAGE_PATH));
    });
}

std::string UINotice::GetNoticeLocalPath(std::string_view imagePath) {
    const std::string file = TextExtension::LastOfSlashString(imagePath);
    // A path ending in /a/event.png gives "event"; a name without .png is kept whole. The folder
    // is dropped, so the file name alone identifies a cached picture.
    const std::string name = file.substr(0, file.rfind(".png"));
    return IsPlainFileName(name) ? Environment::Get().dataFolder + std::string(kNOTICE_FOLDER) + name : "";
}

void UINotice::UpdateUI(std::vector<NoticeData> list, std::int64_t serverTime) {
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UINoticeSlot>(kSLOT_TEMPLATE, 0);

    // Stable, so notices with equal ORDER_BY_ASC keep the order in which they came.
    std::ranges::stable_sort(list, {}, &NoticeData::ORDER_BY_ASC);
    for (const NoticeData& notice : list) {
        if (!IsValid(notice, serverTime)) continue;
        // The slot joins the list before its UpdateUI runs, because a cached picture sends
        // UpdateHeight from within that call.
        m_ListSlot.emplace_back(pools.Pop<UINoticeSlot>(&m_Scrollview->GetNode()))->UpdateUI(notice);
    }
    m_ListSlot.empty() ? OnEscapeEvent() : m_Scrollview->ResetPosition();
}

void UINotice::Notify(EnumValue value) {
    if (EnumExtension::Parse<kNOTIFY>(value) == kNOTIFY::UpdateHeight) UpdateSlotHeight();
}

void UINotice::OnEscapeEvent() {
    GameManager::Instance().Pop<UINotice>();
}

void UINotice::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::DisposeObjectList(m_ListSlot);
}

// Stacks as far as the first picture that is still missing. Each one that arrives comes back here.
void UINotice::UpdateSlotHeight() {
    // Heights of 200, 0 and 300 put the slots at 0, -200 and -200. When the second picture arrives
    // with a height of 100, the third moves to -300.
    float top = 0;
    bool isStacking = true;
    for (const Ref<UINoticeSlot>& slot : m_ListSlot) {
        slot->GetNode().SetLocalPosition({0, top});
        isStacking = isStacking && slot->GetTextureHeight() != 0;
        if (isStacking) top -= slot->GetTextureHeight();
    }
}

}  // namespace Kelvarine
