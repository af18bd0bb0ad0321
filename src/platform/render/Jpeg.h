#pragma once

#include <csetjmp>
#include <cstdio>
#include <string_view>

// This header needs <cstdio> before it.
#include <jpeglib.h>

/// libjpeg ends the program on a damaged file unless told otherwise. This sends its errors back to `failed`, which the
/// caller has set with setjmp in the function that calls the library, and keeps its warnings off the terminal: they
/// are still counted in `errors`.
template <class Codec>
void JumpBackOnJpegError(Codec& jpeg, jpeg_error_mgr& errors, std::jmp_buf& failed) {
    jpeg.client_data = &failed;
    jpeg.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr common) { std::longjmp(*static_cast<std::jmp_buf*>(common->client_data), 1); };
    errors.output_message = [](j_common_ptr) {};
}

/// Reads the header of a JPEG held in memory and starts decoding it to `space`. A picture with a side longer than
/// `maxSide` is refused before any of its pixels take memory. Call it after JumpBackOnJpegError and setjmp.
inline bool StartJpegDecoding(jpeg_decompress_struct& jpeg, std::string_view bytes, J_COLOR_SPACE space,
                              unsigned maxSide) {
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (jpeg.image_width > maxSide || jpeg.image_height > maxSide) return false;
    jpeg.out_color_space = space;
    jpeg_start_decompress(&jpeg);
    return true;
}
