// bake-jpeg PICTURE.png PICTURE.jpg

#include <fstream>
#include <sstream>

#include "platform/render/Image.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::ostringstream bytes;
    bytes << std::ifstream(argv[1], std::ios::binary).rdbuf();
    const auto picture = Image::Decode(bytes.str());
    if (!picture) return 1;
    std::ofstream file(argv[2], std::ios::binary);
    return file << picture->EncodeJpeg() << std::flush ? 0 : 1;
}
