#include "record/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <cstring>
#include <stdexcept>
#include <string>

namespace bounce::record {

namespace {

// FFV1 version 3 with every choice spelled out, so that the bitstream does not follow a
// library's defaults: the range coder with its default state table, the small context
// model, a checksum per slice, four slices, and every frame a key frame that can be decoded
// on its own.
constexpr int kFfv1Level = 3;
constexpr const char* kCoder = "range_def";
constexpr const char* kContext = "0";
constexpr const char* kSliceChecksums = "1";
constexpr int kSlices = 4;
constexpr int kFramesPerKeyFrame = 1;

std::string describe(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

void check(int result, const std::string& what) {
    if (result < 0) {
        throw std::runtime_error(what + ": " + describe(result));
    }
}

}  // namespace

struct VideoWriter::Streams {
    AVFormatContext* container = nullptr;
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::int64_t nextPeriod = 0;
    bool finished = false;

    ~Streams() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&encoder);
        if (container != nullptr) {
            avio_closep(&container->pb);
            avformat_free_context(container);
        }
    }

    // Hands every packet the encoder has ready to the container.
    void drain() {
        for (;;) {
            const int result = avcodec_receive_packet(encoder, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
                return;
            }
            check(result, "encoding");
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(container, packet), "writing");
        }
    }
};

VideoWriter::VideoWriter(const std::filesystem::path& path, int width, int height, int refresh)
    : streams_(std::make_unique<Streams>()) {
    Streams& s = *streams_;
    const std::string name = path.string();
    check(avformat_alloc_output_context2(&s.container, nullptr, "matroska", name.c_str()),
          "no Matroska writer");
    // No random segment and track identifiers, no library version as the writing application.
    s.container->flags |= AVFMT_FLAG_BITEXACT;

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_FFV1);
    if (codec == nullptr) {
        throw std::runtime_error("this FFmpeg has no FFV1 encoder");
    }
    s.encoder = avcodec_alloc_context3(codec);
    s.frame = av_frame_alloc();
    s.packet = av_packet_alloc();
    if (s.encoder == nullptr || s.frame == nullptr || s.packet == nullptr) {
        throw std::runtime_error("out of memory");
    }
    AVCodecContext& e = *s.encoder;
    e.width = width;
    e.height = height;
    // One 32-bit word per pixel, 0x00RRGGBB in the machine's byte order: the canvas as it is.
    e.pix_fmt = AV_PIX_FMT_0RGB32;
    e.time_base = AVRational{1, refresh};
    e.framerate = AVRational{refresh, 1};
    e.level = kFfv1Level;
    e.slices = kSlices;
    e.gop_size = kFramesPerKeyFrame;
    e.flags |= AV_CODEC_FLAG_BITEXACT;
    if (s.container->oformat->flags & AVFMT_GLOBALHEADER) {
        e.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    // Slices are coded independently, so the bytes do not depend on the number of threads.
    e.thread_type = FF_THREAD_SLICE;
    e.thread_count = 0;
    check(av_opt_set(e.priv_data, "coder", kCoder, 0), "FFV1 coder");
    check(av_opt_set(e.priv_data, "context", kContext, 0), "FFV1 context model");
    check(av_opt_set(e.priv_data, "slicecrc", kSliceChecksums, 0), "FFV1 slice checksums");
    check(avcodec_open2(s.encoder, codec, nullptr), "opening the FFV1 encoder");

    s.stream = avformat_new_stream(s.container, nullptr);
    if (s.stream == nullptr) {
        throw std::runtime_error("out of memory");
    }
    check(avcodec_parameters_from_context(s.stream->codecpar, s.encoder), "making the stream");
    s.stream->time_base = e.time_base;
    s.stream->avg_frame_rate = e.framerate;

    check(avio_open(&s.container->pb, name.c_str(), AVIO_FLAG_WRITE), "opening");
    check(avformat_write_header(s.container, nullptr), "writing");

    s.frame->format = e.pix_fmt;
    s.frame->width = width;
    s.frame->height = height;
    check(av_frame_get_buffer(s.frame, 0), "out of memory");
}

VideoWriter::~VideoWriter() = default;

void VideoWriter::addFrame(ImageView image) {
    Streams& s = *streams_;
    // The encoder may still hold the previous frame's buffer.
    check(av_frame_make_writable(s.frame), "out of memory");
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * sizeof(std::uint32_t);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(s.frame->data[0] + static_cast<std::ptrdiff_t>(y) * s.frame->linesize[0],
                    image.pixels.data() + static_cast<std::size_t>(y) * image.width, rowBytes);
    }
    s.frame->pts = s.nextPeriod++;
    check(avcodec_send_frame(s.encoder, s.frame), "encoding");
    s.drain();
}

void VideoWriter::finish() {
    Streams& s = *streams_;
    if (s.finished) {
        return;
    }
    s.finished = true;
    check(avcodec_send_frame(s.encoder, nullptr), "encoding");
    s.drain();
    check(av_write_trailer(s.container), "finishing");
    check(avio_closep(&s.container->pb), "closing");
}

}  // namespace bounce::record
