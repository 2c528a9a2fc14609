#pragma once

#include <string>
#include <vector>

#include "framework/core/s_layer.h"
#include "framework/popups/notice_data.h"

namespace widgets {
class ScrollView;
}

namespace Kelvarine {

class UINoticeSlot;

/// The notice board: a scrolling column of pictures from the web, which settles as they arrive.
class UINotice final : public SLayer {
public:
    enum class kNOTIFY { UpdateHeight };
    BOOST_DESCRIBE_NESTED_ENUM(kNOTIFY, UpdateHeight)

    /// Whether the notice is for this platform and this time.
    static bool IsValid(const NoticeData& notice, std::int64_t serverTime);
    /// Whether some valid notice has not been downloaded yet.
    static bool IsNewNotice(const std::vector<NoticeData>& list, std::int64_t serverTime);
    /// Where the picture's cache record lies. Empty when its name is not safe to use: such a notice is not cached.
    static std::string GetNoticeLocalPath(std::string_view imagePath);

    /// Closes the board when no notice is valid.
    void UpdateUI(std::vector<NoticeData> list, std::int64_t serverTime);

    void Notify(EnumValue value) override;
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    void UpdateSlotHeight();

    std::string kSLOT_TEMPLATE;
    Ref<ScrollView> m_Scrollview;
    std::vector<Ref<UINoticeSlot>> m_ListSlot;

    BOOST_DESCRIBE_CLASS(UINotice, (SLayer), (), (), (kSLOT_TEMPLATE, m_Scrollview))
};

}  // namespace Kelvarine
