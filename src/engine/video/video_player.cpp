/*
 * Plays a clip against real time: enabling it opens a decoder and reads one frame ahead, and each
 * step advances the clock and shows whatever has come due. The decoder exists only while the clip
 * plays, so dropping it is what stops playback.
 */
#include "engine/video/video_player.h"

#include "engine/core/log.h"
#include "engine/draw/canvas.h"
#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::OnEnable() {
    m_Frame.Update({});
    m_Time = 0;
    if (!clip) return OnError();

    m_Decoder = std::make_unique<VideoDecoder>(clip);
    m_HasNextFrame = m_Decoder->Read();
    if (m_HasNextFrame) return ShowDueFrames();

    m_Decoder.reset();
    Warn("damaged video " + clip->path);
    OnError();
}

void VideoPlayer::FrameStep() {
    if (!IsPlaying()) return;
    m_Time += Time::RealDelta();
    ShowDueFrames();
    if (m_HasNextFrame || m_Time < m_Decoder->DueTime()) return;

    m_Decoder.reset();
    OnLoopPointReached();
}

void VideoPlayer::ShowDueFrames() {
    // The pixels have to be taken before Read moves the decoder on. After a long step several
    // frames pass at once, and the newest due one stays.
    while (m_HasNextFrame && m_Decoder->DueTime() <= m_Time) {
        m_Frame.Update(m_Decoder->Pixels());
        m_HasNextFrame = m_Decoder->Read();
    }
}

void VideoPlayer::Draw(Canvas& canvas) const {
    const Vec2 pixels = m_Frame.Size();
    if (pixels.x <= 0) return;
    const float zoom = size == Vec2{0} ? 1 : std::min(size.x / pixels.x, size.y / pixels.y);
    canvas.Draw({m_Frame, {{0, 0}, pixels}}, Rect::Around({0, 0}, pixels * zoom), kWHITE);
}

}  // namespace engine
