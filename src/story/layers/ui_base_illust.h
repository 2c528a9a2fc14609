#pragma once

#include "engine/scene/template.h"
#include "story/layers/ui_base_illust_slot.h"

namespace Kelvarine {

/// Illustrations and videos. They pile up from line to line, until a line has none or a video has played.
class UIBaseIllust : public UIBaseVNLayer {
public:
    void DisposeObject() override;
    void Initialization() override;
    /// Does nothing while a video plays.
    void FinishDirection() override;
    virtual void UpdateUI(const std::vector<VNIllustData>& list, Action endCallback);
    /// Clears the screen, if a video is on it.
    void CheckVideo();

protected:
    std::shared_ptr<const Template> m_PathOfIllustPrefab;
    std::vector<Lease<UIBaseIllustSlot>> m_List;

private:
    UIBaseIllustSlot* SlotFor(std::string_view imageName);
    bool HasVideo() const;
    void RemoveAll();
    Routine PlaySlots();

    BOOST_DESCRIBE_CLASS(UIBaseIllust, (UIBaseVNLayer), (), (m_PathOfIllustPrefab), ())
};

}  // namespace Kelvarine
