#pragma once

#include <cstdint>
#include <memory>

#include "engine/draw/image.h"
#include "engine/video/video_clip.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace engine {

/// Reads the pictures of a clip, one after another. A clip that is no video has none, and a damaged one ends where
/// the damage begins.
class VideoDecoder {
public:
    explicit VideoDecoder(std::shared_ptr<const VideoClip> clip);
    VideoDecoder(const VideoDecoder&) = delete;

    /// Moves on to the next frame, and says whether there was one.
    bool Read();
    /// The second at which the frame is due, counted from the first. After the last frame, the end of the clip.
    double DueTime() const { return m_DueTime; }
    Image Pixels();

private:
    struct Free {
        void operator()(AVIOContext* input) const;
        void operator()(AVFormatContext* file) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
        void operator()(SwsContext* converter) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Free>;

    bool OpenFile();
    bool OpenCodec();
    bool FeedCodec();
    static int ReadBytes(void* decoder, std::uint8_t* buffer, int size);
    static std::int64_t Seek(void* decoder, std::int64_t offset, int whence);

    std::shared_ptr<const VideoClip> m_Clip;
    std::size_t m_Offset = 0;

    Owned<AVIOContext> m_Input;
    Owned<AVFormatContext> m_File;
    AVStream* m_Stream = nullptr;
    Owned<AVCodecContext> m_Codec;
    Owned<AVPacket> m_Packet;
    Owned<AVFrame> m_Frame;
    Owned<SwsContext> m_Converter;

    bool m_HasMore = false;
    std::optional<double> m_FirstStamp;
    double m_DueTime = 0;
    double m_FrameLength = 0;
};

}  // namespace engine
