/*
 * Opens a clip by name and decodes it whole into interleaved 16-bit samples. Failure to open
 * leaves `file_` null, which the other methods take as the sign of it.
 */
#include "platform/audio/OggFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "platform/core/Assets.h"

OggFile::OggFile(const std::string& clipName) : file_(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(Assets::Path("sounds/" + clipName + ".ogg").c_str(), file_.get()) != 0) file_.reset();
}

OggFile::~OggFile() {
    if (file_) ov_clear(file_.get());
}

// Needs an open file; ask `IsOpen` first.
float OggFile::Seconds() const { return static_cast<float>(ov_time_total(file_.get(), -1)); }

Samples OggFile::Decode() {
    if (!file_) return {};
    const vorbis_info& info = *ov_info(file_.get(), -1);
    Samples samples{info.channels, static_cast<int>(info.rate)};
    samples.Values.resize(ov_pcm_total(file_.get(), -1) * info.channels);

    constexpr bool BigEndian = std::endian::native == std::endian::big, Signed = true;
    char* next = reinterpret_cast<char*>(samples.Values.data());
    // One `ov_read` gives only a small part of the sound, so `next` and `left` step through the
    // buffer in bytes.
    for (int left = static_cast<int>(samples.Values.size() * sizeof(int16_t)); left > 0;) {
        const long read = ov_read(file_.get(), next, left, BigEndian, sizeof(int16_t), Signed, nullptr);
        // 0 is the end and a negative value an error; what was not filled stays 0, which is
        // silence.
        if (read <= 0) break;
        next += read;
        left -= static_cast<int>(read);
    }
    return samples;
}
