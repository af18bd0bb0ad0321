#pragma once

#include <csetjmp>
#include <cstdio>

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
