/*
 * Encodes mono float samples into a complete MP3 held in memory. The encoder is configured, fed
 * clamped samples in chunks and flushed, and only then asked for its tag, which overwrites the
 * placeholder frame at the start. Any failing step throws, so a partial file is not returned.
 */
#include "content/gen/audio/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace content {

std::string encodeMp3(const Pcm& pcm, int kbps)
{
    // Owned by the pointer so that lame_close also runs when a later step throws.
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame) {
        throw std::runtime_error("MP3: lame_init failed");
    }
    lame_set_in_samplerate(lame.get(), pcm.rate);
    // Set explicitly, because LAME may otherwise choose a lower output rate to suit the bit rate.
    lame_set_out_samplerate(lame.get(), pcm.rate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), kbps);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1); // the LAME tag with delay and padding
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) {
        throw std::runtime_error("MP3: lame refused the parameters");
    }

    // Clamp first: the encoder expects full scale at +/- 1.
    std::vector<float> in(pcm.samples.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        in[i] = std::max(-1.0f, std::min(1.0f, pcm.samples[i]));
    }
    std::string out;
    constexpr int kChunk = 8192;
    // LAME's worst case for one chunk: 1.25 * 8192 + 7200 = 17440 bytes.
    std::vector<unsigned char> buffer(std::size_t(1.25 * kChunk + 7200));
    for (std::size_t at = 0; at < in.size(); at += kChunk) {
        // The last chunk may be short: 20000 samples go in as 8192, 8192 and 3616.
        const int n = int(std::min<std::size_t>(kChunk, in.size() - at));
        const int bytes = lame_encode_buffer_ieee_float(lame.get(), in.data() + at, in.data() + at, n, buffer.data(),
                                                        int(buffer.size()));
        if (bytes < 0) {
            throw std::runtime_error("MP3: encoding failed (" + std::to_string(bytes) + ")");
        }
        out.append(reinterpret_cast<const char*>(buffer.data()), std::size_t(bytes));
    }
    // Pushes out the samples LAME still holds back; without it the end of the sound would be
    // missing.
    const int tail = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
    if (tail < 0) {
        throw std::runtime_error("MP3: flushing failed");
    }
    out.append(reinterpret_cast<const char*>(buffer.data()), std::size_t(tail));

    // The encoder left an empty first frame for the tag; put the final tag in its place.
    std::vector<unsigned char> tag(4096);
    // Comes after the flush, when the totals are final. A result larger than the buffer is the
    // size needed, with nothing written, hence the check below.
    const std::size_t tagBytes = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagBytes == 0 || tagBytes > tag.size() || tagBytes > out.size()) {
        throw std::runtime_error("MP3: no LAME tag");
    }
    out.replace(0, tagBytes, reinterpret_cast<const char*>(tag.data()), tagBytes);
    return out;
}

} // namespace content
