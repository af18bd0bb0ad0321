#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

/// Decoded sound, the channels interleaved.
struct Samples {
    int Channels = 1, Rate = 0;
    std::vector<int16_t> Values;
};

/// The file of one clip. Any thread may open one.
class OggFile {
public:
    explicit OggFile(const std::string& clipName);
    ~OggFile();

    bool IsOpen() const { return file_ != nullptr; }
    float Seconds() const;
    /// The whole sound; nothing when the file is not open.
    Samples Decode();

private:
    std::unique_ptr<OggVorbis_File> file_;
};
