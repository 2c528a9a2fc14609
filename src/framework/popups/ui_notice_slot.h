#pragma once

#include <memory>
#include <string>

#include "framework/core/s_object.h"
#include "framework/popups/notice_data.h"

namespace engine {
class Texture;
}

namespace widgets {
class Picture;
class TouchArea;
}  // namespace widgets

namespace Kelvarine {

class BytesPacket;

/// One notice on the board. It hangs from its node, and takes its picture from the device or else from the web.
class UINoticeSlot final : public SObject {
public:
    void UpdateUI(const NoticeData& data);
    /// 0 until the picture is there.
    float GetTextureHeight() const;

    void OnBtn();
    /// A slot is used once: this destroys it.
    void DisposeObject() override;

private:
    bool LoadTexture();
    void ResponseDownloadDone(const std::string& error, const std::string& bytes);
    bool UpdateTexture(const std::string& png);
    void SaveTexture(const std::string& png) const;
    std::string GetRecordPath() const;
    std::string GetImageFilePath() const { return GetRecordPath() + "_IMAGE"; }

    Ref<TouchArea> m_BoxCollider;
    Ref<Picture> m_Texture;
    NoticeData m_Data;
    std::shared_ptr<BytesPacket> m_Packet;

    BOOST_DESCRIBE_CLASS(UINoticeSlot, (SObject), (OnBtn), (), (m_BoxCollider, m_Texture))
};

}  // namespace Kelvarine
