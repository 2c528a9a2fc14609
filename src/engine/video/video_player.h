#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/texture.h"
#include "engine/video/video_decoder.h"

namespace engine {

/// Shows the pictures of a clip, in real time and without its sound. It starts from the beginning whenever it comes
/// into view, and keeps the last frame at the end.
class VideoPlayer final : public Drawable {
public:
    bool IsPlaying() const { return m_Decoder != nullptr; }
    /// The frame that shows now.
    const Image& Frame() const { return m_Frame.Pixels(); }

    void Draw(Canvas& canvas) const override;

    std::shared_ptr<const VideoClip> clip;
    /// The box that the picture just fits, in proportion. Left out, a pixel is one unit.
    Vec2 size{0};

    /// The last frame has had its time.
    Event<> OnLoopPointReached;
    /// Raised at the start, instead, when there is no clip or not one frame of it can be decoded.
    Event<> OnError;

private:
    void OnEnable() override;
    void OnDisable() override { m_Decoder.reset(); }
    void FrameStep() override;
    void ShowDueFrames();

    std::unique_ptr<VideoDecoder> m_Decoder;
    Texture m_Frame{"video"};
    double m_Time = 0;
    bool m_HasNextFrame = false;

    BOOST_DESCRIBE_CLASS(VideoPlayer, (Drawable), (clip, size), (), ())
};

}  // namespace engine
