/*
 * Splits an Ogg file held in memory into packets, feeds the three headers to libtheora and keeps
 * the rest as one packet a frame. `Open` does all of that, and `Decode` later pushes frame packets
 * through the decoder in order and converts the resulting planes to RGBA. Each packet is a copy,
 * so the input bytes are not needed after `Open`.
 */
#include "engine/video/theora_stream.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <theora/theoradec.h>

namespace {

using Packet = std::vector<unsigned char>;

constexpr std::size_t HeaderPackets = 3;

/// The packets of the file's first stream.
std::vector<Packet> SplitPackets(std::string_view bytes) {
    if (bytes.empty()) return {};
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(bytes.size())), bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

    std::vector<Packet> packets;
    std::optional<ogg_stream_state> stream;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        if (!stream) ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
        // Pages with another serial number are refused here, which drops any further streams in
        // the file.
        ogg_stream_pagein(&*stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&*stream, &packet) == 1;) {
            // Copied because the packet points into the stream's buffer, which later pages reuse.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    if (stream) ogg_stream_clear(&*stream);
    ogg_sync_clear(&sync);
    return packets;
}

// The view borrows the packet's bytes. libtheora accepts the first header only when it is flagged
// as the beginning of the stream.
ogg_packet ViewOf(Packet& packet, bool isFirst = false) {
    return {.packet = packet.data(), .bytes = static_cast<long>(packet.size()), .b_o_s = isFirst};
}

// Adding 128, half of 256, rounds to nearest before the shift.
std::uint8_t Channel(int scaled) {
    return static_cast<std::uint8_t>(std::clamp((scaled + 128) >> 8, 0, 255));
}

/// ITU-R BT.601 with its head- and footroom, in 256ths.
Bitmap ToRgba(const th_ycbcr_buffer& planes, const th_info& info) {
    // Each shift is 1 where the colour planes have half the resolution and 0 where they match the
    // luma plane.
    const int shiftX = planes[1].width < planes[0].width;
    const int shiftY = planes[1].height < planes[0].height;
    const auto row = [&planes](int plane, int y) { return planes[plane].data + y * planes[plane].stride; };
    // The planes hold the whole coded frame, of which only this region is meant to be seen. Colour
    // is looked up by the full frame's coordinates, so an odd offset keeps its alignment.
    const int left = static_cast<int>(info.pic_x);
    const int top = static_cast<int>(info.pic_y);

    Bitmap pixels(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
    std::uint8_t* out = pixels.bytes.data();
    for (int y = top; y < top + pixels.height; ++y) {
        const unsigned char* lumas = row(0, y);
        const unsigned char* blues = row(1, y >> shiftY);
        const unsigned char* reds = row(2, y >> shiftY);
        for (int x = left; x < left + pixels.width; ++x) {
            // Luma 81 with blue 90 and red 240 gives 19370 here and sums of 65178, -126 and -238,
            // which `Channel` turns into 255, 0 and 0.
            const int luma = 298 * (lumas[x] - 16);
            const int blue = blues[x >> shiftX] - 128;
            const int red = reds[x >> shiftX] - 128;
            *out++ = Channel(luma + 409 * red);
            *out++ = Channel(luma - 100 * blue - 208 * red);
            *out++ = Channel(luma + 516 * blue);
            *out++ = 255;
        }
    }
    return pixels;
}

}  // namespace

struct TheoraStream::Decoder {
    Decoder() { th_info_init(&info); }
    Decoder(const Decoder&) = delete;
    ~Decoder() {
        th_decode_free(context);
        th_info_clear(&info);
    }

    /// Takes the header packets off the front, which leaves one packet a frame.
    bool ReadHeaders() {
        // At least one frame must follow the headers, so `FrameAt` has a valid range to clamp to.
        if (packets.size() <= HeaderPackets) return false;
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        bool sound = true;
        for (std::size_t i = 0; sound && i < HeaderPackets; ++i) {
            ogg_packet header = ViewOf(packets[i], i == 0);
            sound = th_decode_headerin(&info, &comment, &setup, &header) > 0;
        }
        if (sound) context = th_decode_alloc(&info, setup);
        // The setup data serves only to create the context and is freed whether or not that
        // worked.
        th_setup_free(setup);
        th_comment_clear(&comment);
        packets.erase(packets.begin(), packets.begin() + HeaderPackets);
        return context != nullptr;
    }

    int FrameCount() const { return static_cast<int>(packets.size()); }
    float FrameRate() const {
        return static_cast<float>(info.fps_numerator) / static_cast<float>(info.fps_denominator);
    }

    th_info info;
    th_dec_ctx* context = nullptr;
    std::vector<Packet> packets;
    // Index of the first packet the context has not been given yet.
    int nextFrame = 0;
};

TheoraStream::TheoraStream() : _decoder(std::make_unique<Decoder>()) {}
// Defined here, where `Decoder` is complete, as the `unique_ptr` needs that to delete it.
TheoraStream::~TheoraStream() = default;

std::unique_ptr<TheoraStream> TheoraStream::Open(std::string_view bytes) {
    std::unique_ptr<TheoraStream> stream(new TheoraStream);
    stream->_decoder->packets = SplitPackets(bytes);
    return stream->_decoder->ReadHeaders() ? std::move(stream) : nullptr;
}

float TheoraStream::Seconds() const {
    return static_cast<float>(_decoder->FrameCount()) / _decoder->FrameRate();
}

// At 25 frames a second, 0.99 s is 24.75 and so frame 24. The clamp matters at the very end, where
// `Seconds()` works out to one past the last frame.
int TheoraStream::FrameAt(float seconds) const {
    return std::clamp(static_cast<int>(seconds * _decoder->FrameRate()), 0, _decoder->FrameCount() - 1);
}

Bitmap TheoraStream::Decode(int frame) {
    // A frame is stored as a change to the one before, so none can be skipped.
    while (_decoder->nextFrame <= frame) {
        // With `nextFrame` at 3, asking for 5 decodes 3, 4 and 5. Asking for 5 again decodes
        // nothing and converts the same picture once more.
        const ogg_packet packet = ViewOf(_decoder->packets.at(_decoder->nextFrame++));
        th_decode_packetin(_decoder->context, &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    // The planes point into the decoder's own memory, so they are converted before another packet
    // goes in.
    th_decode_ycbcr_out(_decoder->context, planes);
    return ToRgba(planes, _decoder->info);
}
