// A downloaded picture: a banner, or the picture of a terrain. The game reads PNG or JPEG, keeps a PNG as JPEG, and
// reads that JPEG back at its own size.
#include "FuzzGame.h"
#include "platform/render/CompactImage.h"
#include "platform/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = Bytes(data, size);
    CompactImage::DecodeJpeg(bytes);
    const auto image = Image::Decode(bytes);
    if (!image) return 0;
    FUZZ_REQUIRE(image->Width > 0 && image->Height > 0);
    FUZZ_REQUIRE(image->Pixels.size() == size_t{4} * image->Width * image->Height);
    const auto kept = CompactImage::DecodeJpeg(image->EncodeJpeg());
    FUZZ_REQUIRE(kept.has_value());
    FUZZ_REQUIRE(kept->Levels.front().Width == image->Width && kept->Levels.front().Height == image->Height);
    return 0;
}
