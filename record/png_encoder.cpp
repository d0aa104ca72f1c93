#include "record/png_encoder.h"

#include <zlib.h>

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace bounce::record {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgb = 2;
// Each row is stored as its difference to the row above ("Up"): the fields are mostly rows
// that repeat the one above, which then compress to almost nothing.
constexpr std::uint8_t kFilterUp = 2;
// Fixed, so that the bytes never depend on a library's defaults. Runs of equal bytes are all
// there is to find in filtered fields (plain areas, and rows of 3 x 3 cells): looking for them
// alone compresses about as well as the full search and takes a third of the time.
constexpr int kLevel = 6;
constexpr int kStrategy = Z_RLE;
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void appendChunk(std::vector<std::uint8_t>& out, std::string_view type,
                 std::span<const std::uint8_t> data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

struct PngEncoder::Deflater {
    z_stream stream{};
};

PngEncoder::PngEncoder() : deflater_(std::make_unique<Deflater>()) {
    if (deflateInit2(&deflater_->stream, kLevel, Z_DEFLATED, kWindowBits, kMemoryLevel,
                     kStrategy) != Z_OK) {
        throw std::runtime_error("the PNG compressor could not be set up");
    }
}

PngEncoder::~PngEncoder() {
    deflateEnd(&deflater_->stream);
}

void PngEncoder::compress() {
    z_stream& stream = deflater_->stream;
    deflateReset(&stream);
    compressed_.resize(deflateBound(&stream, static_cast<uLong>(filtered_.size())));
    stream.next_in = filtered_.data();
    stream.avail_in = static_cast<uInt>(filtered_.size());
    stream.next_out = compressed_.data();
    stream.avail_out = static_cast<uInt>(compressed_.size());
    // deflateBound leaves room for everything, so one call finishes the stream.
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw std::runtime_error("a frame could not be compressed");
    }
    compressed_.resize(stream.total_out);
}

const std::vector<std::uint8_t>& PngEncoder::encode(ImageView image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    filtered_.resize(static_cast<std::size_t>(image.height) * (rowBytes + 1));
    std::uint8_t* out = filtered_.data();
    const std::uint32_t* previous = nullptr;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) *
                                                             static_cast<std::size_t>(image.width);
        *out++ = kFilterUp;
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t above = previous != nullptr ? previous[x] : 0;
            // Bytes wrap around, as the filter is defined.
            *out++ = static_cast<std::uint8_t>((row[x] >> 16) - (above >> 16));
            *out++ = static_cast<std::uint8_t>((row[x] >> 8) - (above >> 8));
            *out++ = static_cast<std::uint8_t>(row[x] - above);
        }
        previous = row;
    }
    compress();

    file_.assign(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    // Bit depth, colour type, compression, filter method, no interlace.
    header.insert(header.end(), {kBitDepth, kColourTypeRgb, 0, 0, 0});
    appendChunk(file_, "IHDR", header);
    appendChunk(file_, "IDAT", compressed_);
    appendChunk(file_, "IEND", {});
    return file_;
}

}  // namespace bounce::record
