/*
 * Encodes RGBA pictures as MPEG-4 video with FFmpeg and returns the bytes of the finished .mp4.
 * Each picture is converted to YUV and sent to the encoder, and the packets that come out go
 * straight to the muxer. The file is read back only after the encoder is drained, the trailer
 * written and the output closed.
 */
#include "story/clip_maker.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace {

void Check(int result) {
    if (result < 0) throw std::runtime_error("making the clip failed with " + std::to_string(result));
}

}  // namespace

std::string MakeClip(const std::vector<engine::Image>& pictures, int framesPerSecond) {
    const engine::TempFolder folder;
    const std::string path = folder.Path("clip.mp4");
    // Needs at least one picture, whose size then holds for all.
    const int width = pictures.front().Width(), height = pictures.front().Height();

    AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so a frame's timestamp is simply its number.
    codec->time_base = {1, framesPerSecond};
    codec->qmax = 2;
    codec->max_b_frames = 1;  // so that the decoder holds a frame back, as it does with real clips
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(codec, nullptr, nullptr));

    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr));
    AVStream* stream = avformat_new_stream(file, nullptr);
    // Comes after avcodec_open2, which fills in the global header that the file needs.
    Check(avcodec_parameters_from_context(stream->codecpar, codec));
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(file, nullptr));

    AVPacket* packet = av_packet_alloc();
    const auto encode = [&](const AVFrame* frame) {
        Check(avcodec_send_frame(codec, frame));
        // A frame may yield no packet or several. The loop also ends when the encoder merely wants
        // more input.
        while (avcodec_receive_packet(codec, packet) >= 0) {
            packet->duration = 1;
            // The muxer may choose a finer time base: one tick of 1/10 becomes 1,000 in units of
            // 1/10,000.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            Check(av_interleaved_write_frame(file, packet));
        }
    };

    SwsContext* converter = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, codec->pix_fmt, SWS_POINT,
                                           nullptr, nullptr, nullptr);
    for (int count = 0; const engine::Image& picture : pictures) {
        AVFrame* frame = av_frame_alloc();
        frame->width = width;
        frame->height = height;
        frame->format = codec->pix_fmt;
        frame->pts = count++;
        Check(av_frame_get_buffer(frame, 0));
        const std::uint8_t* planes[4] = {reinterpret_cast<const std::uint8_t*>(picture.Row(0))};
        const int strides[4] = {picture.BytesPerRow()};
        sws_scale(converter, planes, strides, 0, height, frame->data, frame->linesize);
        encode(frame);
        av_frame_free(&frame);
    }
    // A null frame drains what the encoder still holds back; without it the last pictures would be
    // missing.
    encode(nullptr);
    Check(av_write_trailer(file));

    sws_freeContext(converter);
    av_packet_free(&packet);
    avio_closep(&file->pb);
    avformat_free_context(file);
    avcodec_free_context(&codec);
    return engine::ReadFile(path).value();
}
