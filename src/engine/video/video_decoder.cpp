/*
 * Plays an MP4 held in memory through FFmpeg, one video frame at a time. The constructor opens
 * container and codec; each Read then feeds packets until a frame comes out and works out when it
 * is due, and Pixels converts that frame to RGBA. FFmpeg fetches its input through ReadBytes and
 * Seek, which share one offset into the clip. Any failure to open or decode ends the video without
 * an exception.
 */
#include "engine/video/video_decoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

constexpr int kINPUT_BUFFER_SIZE = 1 << 15;
// Limits width times height, not each side: 7680 by 4320 makes 33,177,600 pixels, about half of
// the 67,108,864 allowed.
constexpr std::int64_t kMOST_PIXELS = 8192 * 8192;

}  // namespace

void VideoDecoder::Free::operator()(AVIOContext* input) const {
    // Freeing the context does not free its buffer. The pointer is taken from the context because
    // FFmpeg may have replaced the buffer that OpenFile allocated.
    av_freep(&input->buffer);
    avio_context_free(&input);
}
void VideoDecoder::Free::operator()(AVFormatContext* file) const {
    // This leaves the input context alone, since it was supplied from outside; m_Input frees it.
    avformat_close_input(&file);
}
void VideoDecoder::Free::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}
void VideoDecoder::Free::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}
void VideoDecoder::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}
void VideoDecoder::Free::operator()(SwsContext* converter) const {
    sws_freeContext(converter);
}

VideoDecoder::VideoDecoder(std::shared_ptr<const VideoClip> clip)
    : m_Clip(std::move(clip)), m_Packet(av_packet_alloc()), m_Frame(av_frame_alloc()) {
    // The log level holds for the whole process, not just for this decoder.
    av_log_set_level(AV_LOG_FATAL);
    m_HasMore = OpenFile() && OpenCodec();
}

bool VideoDecoder::OpenFile() {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kINPUT_BUFFER_SIZE));
    // FFmpeg keeps `this` for the callbacks, so the decoder must not change its address while the
    // input is in use.
    m_Input.reset(avio_alloc_context(buffer, kINPUT_BUFFER_SIZE, 0, this, ReadBytes, nullptr, Seek));

    AVFormatContext* file = avformat_alloc_context();
    file->pb = m_Input.get();
    // The format is named rather than guessed: some others are playlists, which would open files and addresses.
    if (avformat_open_input(&file, "", av_find_input_format("mp4"), nullptr) < 0) return false;
    // Owned only from here on, because avformat_open_input frees the context itself when it fails.
    m_File.reset(file);
    return avformat_find_stream_info(file, nullptr) >= 0;
}

bool VideoDecoder::OpenCodec() {
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(m_File.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (stream < 0) return false;

    m_Stream = m_File->streams[stream];
    const AVRational rate = av_guess_frame_rate(m_File.get(), m_Stream, nullptr);
    // At 25 frames a second this is 0.04. With an unknown rate it is 0, and a frame without a time
    // stamp is due together with the one before it.
    m_FrameLength = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 0;

    m_Codec.reset(avcodec_alloc_context3(codec));
    m_Codec->max_pixels = kMOST_PIXELS;
    return avcodec_parameters_to_context(m_Codec.get(), m_Stream->codecpar) >= 0 &&
           avcodec_open2(m_Codec.get(), codec, nullptr) >= 0;
}

bool VideoDecoder::Read() {
    if (!m_HasMore) return false;

    int result = 0;
    do {
        result = avcodec_receive_frame(m_Codec.get(), m_Frame.get());
    } while (result == AVERROR(EAGAIN) && FeedCodec());
    m_HasMore = result >= 0;

    if (m_HasMore && m_Frame->best_effort_timestamp != AV_NOPTS_VALUE) {
        const double stamp = static_cast<double>(m_Frame->best_effort_timestamp) * av_q2d(m_Stream->time_base);
        if (!m_FirstStamp) m_FirstStamp = stamp;
        // Times count from the first stamp: with stamps of 1.00 and 1.04 seconds the frames are
        // due at 0 and about 0.04.
        m_DueTime = stamp - *m_FirstStamp;
    } else {
        // Also reached once at the end, which moves the due time to where the last frame stops:
        // from 9.96 to 10.00 at 25 frames a second.
        m_DueTime += m_FrameLength;
    }
    return m_HasMore;
}

bool VideoDecoder::FeedCodec() {
    do {
        av_packet_unref(m_Packet.get());
        // At the end of the file the codec is told to give up the frames that it still holds.
        if (av_read_frame(m_File.get(), m_Packet.get()) < 0) return avcodec_send_packet(m_Codec.get(), nullptr) >= 0;
    } while (m_Packet->stream_index != m_Stream->index);
    return avcodec_send_packet(m_Codec.get(), m_Packet.get()) >= 0;
}

Image VideoDecoder::Pixels() {
    const int width = m_Frame->width, height = m_Frame->height;
    // sws_getCachedContext either returns the old converter or frees it and makes another, so
    // ownership has to be released to it first. Pixels needs a frame from a successful Read.
    m_Converter.reset(sws_getCachedContext(m_Converter.release(), width, height,
                                           static_cast<AVPixelFormat>(m_Frame->format), width, height, AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
    Image image(width, height);
    if (!m_Converter) return image;

    constexpr int kUNCHANGED = 1 << 16;
    const int* weights = sws_getCoefficients(m_Frame->colorspace);
    // Set for every frame, as the colour space and range play no part in whether the converter is
    // reused. The source range follows the frame, while the RGBA output uses the full one.
    // Contrast and saturation are 16.16 fixed-point numbers, in which 1 << 16 is 1.0.
    sws_setColorspaceDetails(m_Converter.get(), weights, m_Frame->color_range == AVCOL_RANGE_JPEG, weights, true, 0,
                             kUNCHANGED, kUNCHANGED);

    // The converter writes past the end of a row, so it gets a padded frame of its own.
    const Owned<AVFrame> padded(av_frame_alloc());
    if (sws_scale_frame(m_Converter.get(), padded.get(), m_Frame.get()) < 0) return image;
    for (int y = 0; y < height; ++y) {
        // Copied row by row, since linesize counts the padding too: 100 pixels take 400 bytes, but
        // the next row may begin later.
        std::copy_n(reinterpret_cast<const Pixel*>(padded->data[0] + y * padded->linesize[0]), width, image.Row(y));
    }
    return image;
}

int VideoDecoder::ReadBytes(void* decoder, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<VideoDecoder*>(decoder);
    // Copies at most what is left, so the last read may be short. The offset must not exceed the
    // size, or copy would throw; Seek keeps to that.
    const std::size_t count = self.m_Clip->bytes.copy(reinterpret_cast<char*>(buffer), size, self.m_Offset);
    self.m_Offset += count;
    // FFmpeg expects an error code at the end of the input, not a count of 0.
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t VideoDecoder::Seek(void* decoder, std::int64_t offset, int whence) {
    auto& self = *static_cast<VideoDecoder*>(decoder);
    const std::int64_t size = std::ssize(self.m_Clip->bytes);
    // A question about the size, which must not move the offset.
    if (whence & AVSEEK_SIZE) return size;
    // Only absolute positions are accepted. One equal to the size is allowed, and the next read
    // then reports the end.
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    self.m_Offset = static_cast<std::size_t>(offset);
    return offset;
}

}  // namespace engine
