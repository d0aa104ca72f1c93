// The video bounce-record writes, read back with FFmpeg's own demuxer and decoder: FFV1 in
// Matroska, two display periods per frame step, the right field new one period before the
// left, every pixel as in the step's PNG.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/version.h>
#include <libavformat/avformat.h>
#include <libavformat/version.h>
}

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "png_file.h"
#include "record_run.h"

namespace bounce::testing {
namespace {

struct Video {
    std::string container;
    AVCodecID codec = AV_CODEC_ID_NONE;
    AVRational frameRate{0, 1};
    // Presentation times in seconds, and the pictures, in decoding order.
    std::vector<double> seconds;
    std::vector<RgbImage> frames;
};

// Everything in the file, decoded.
Video readVideo(const std::filesystem::path& path) {
    Video video;
    AVFormatContext* container = nullptr;
    if (avformat_open_input(&container, path.c_str(), nullptr, nullptr) < 0) {
        ADD_FAILURE() << "cannot open " << path;
        return video;
    }
    avformat_find_stream_info(container, nullptr);
    EXPECT_EQ(container->nb_streams, 1u);
    const AVStream* stream = container->streams[0];
    video.container = container->iformat->name;
    video.codec = stream->codecpar->codec_id;
    video.frameRate = stream->avg_frame_rate;
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, stream->codecpar);
    EXPECT_EQ(avcodec_open2(decoder, codec, nullptr), 0);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder, frame) == 0) {
            // Stored as it was given: one 0x00RRGGBB word per pixel.
            EXPECT_EQ(frame->format, AV_PIX_FMT_0RGB32);
            RgbImage image{frame->width, frame->height, {}};
            for (int y = 0; y < frame->height; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    frame->data[0] + static_cast<std::ptrdiff_t>(y) * frame->linesize[0]);
                for (int x = 0; x < frame->width; ++x) {
                    image.pixels.push_back(row[x] & 0xFFFFFFu);
                }
            }
            video.frames.push_back(std::move(image));
            video.seconds.push_back(static_cast<double>(frame->best_effort_timestamp) *
                                    av_q2d(stream->time_base));
        }
    };
    while (av_read_frame(container, packet) == 0) {
        avcodec_send_packet(decoder, packet);
        av_packet_unref(packet);
        receive();
    }
    avcodec_send_packet(decoder, nullptr);
    receive();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&container);
    return video;
}

struct Cadence {
    std::string deliverable;
    std::vector<std::string> choices;
    // The columns before this one show the left field where no other field lies over it;
    // the rest of each row is the right field's or black.
    int leftEnd;
};

// Failures name the case, not its bytes.
void PrintTo(const Cadence& c, std::ostream* out) {
    *out << c.deliverable;
}

class VideoCadence : public ::testing::TestWithParam<Cadence> {};

TEST_P(VideoCadence, EachStepSpansTwoPeriodsAndTheRightFieldLeadsByOne) {
    const Cadence& c = GetParam();
    constexpr int kSteps = 4;
    ScratchFolder scratch;
    std::vector<std::string> arguments{c.deliverable};
    arguments.insert(arguments.end(), c.choices.begin(), c.choices.end());
    arguments.insert(arguments.end(),
                     {"--out", (scratch / "out").string(), "--steps", std::to_string(kSteps),
                      "--video", (scratch / "run.mkv").string()});
    const Outcome outcome = runRecord(arguments);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

    const Video video = readVideo(scratch / "run.mkv");
    EXPECT_EQ(video.container, "matroska,webm");
    EXPECT_EQ(video.codec, AV_CODEC_ID_FFV1);
    EXPECT_EQ(av_cmp_q(video.frameRate, AVRational{60, 1}), 0)
        << video.frameRate.num << "/" << video.frameRate.den;
    ASSERT_EQ(video.frames.size(), static_cast<std::size_t>(2 * kSteps));

    std::vector<RgbImage> steps;
    for (int step = 1; step <= kSteps; ++step) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%05d.png", step);
        steps.push_back(readPng(scratch / "out" / name));
    }
    // Before the first step the fields show the black they showed before the run.
    RgbImage black = steps.front();
    std::fill(black.pixels.begin(), black.pixels.end(), 0u);

    for (int step = 1; step <= kSteps; ++step) {
        const RgbImage& now = steps[static_cast<std::size_t>(step) - 1];
        const RgbImage& before = step == 1 ? black : steps[static_cast<std::size_t>(step) - 2];
        const RgbImage& firstPeriod = video.frames[static_cast<std::size_t>(2 * step - 2)];
        const RgbImage& secondPeriod = video.frames[static_cast<std::size_t>(2 * step - 1)];
        ASSERT_EQ(firstPeriod.width, now.width);
        ASSERT_EQ(firstPeriod.height, now.height);
        EXPECT_TRUE(secondPeriod.pixels == now.pixels) << "second period of step " << step;
        // First period: the right field (and the black beside it) is already this step's,
        // the left field still the step before's.
        for (int y = 0; y < now.height; ++y) {
            for (int x = 0; x < now.width; ++x) {
                const std::uint32_t expected = x < c.leftEnd ? before.at(x, y) : now.at(x, y);
                ASSERT_EQ(firstPeriod.at(x, y), expected)
                    << "first period of step " << step << " at " << x << ", " << y;
            }
        }
        // The fields moved, so the periods do differ where it matters.
        EXPECT_FALSE(firstPeriod.pixels == secondPeriod.pixels) << "step " << step;
    }
    for (std::size_t i = 0; i < video.seconds.size(); ++i) {
        // Matroska keeps milliseconds.
        EXPECT_NEAR(video.seconds[i], static_cast<double>(i) / 60.0, 0.0005) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deliverables, VideoCadence,
    ::testing::Values(Cadence{"bounce9", {"--left", "5", "--right", "4", "--kind", "1"}, 165},
                      // The left field's column 512 is under the right field.
                      Cadence{"bouncewide", {"--left", "2", "--right", "3"}, 512}),
    [](const ::testing::TestParamInfo<Cadence>& info) { return info.param.deliverable; });

// The rate follows --refresh; the file names no library version, which would change the bytes
// from one FFmpeg build to the next.
TEST(Video, TakesTheRefreshRateAndCarriesNoLibraryVersion) {
    ScratchFolder scratch;
    const Outcome outcome =
        runRecord({"bounce3", "--out", (scratch / "out").string(), "--steps", "3", "--left", "2",
                   "--video", (scratch / "run.mkv").string(), "--refresh", "50"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const Video video = readVideo(scratch / "run.mkv");
    EXPECT_EQ(av_cmp_q(video.frameRate, AVRational{50, 1}), 0)
        << video.frameRate.num << "/" << video.frameRate.den;
    ASSERT_EQ(video.seconds.size(), 6u);
    for (std::size_t i = 0; i < video.seconds.size(); ++i) {
        EXPECT_NEAR(video.seconds[i], static_cast<double>(i) * 0.020, 0.0005) << "frame " << i;
    }
    const std::string bytes = readFile(scratch / "run.mkv");
    for (const char* version : {LIBAVFORMAT_IDENT, LIBAVCODEC_IDENT}) {
        EXPECT_EQ(bytes.find(version), std::string::npos) << version;
    }
}

}  // namespace
}  // namespace bounce::testing
