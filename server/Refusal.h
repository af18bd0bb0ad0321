#pragma once

#include <stdexcept>

enum class Status {
    BadRequest = 400,
    NotFound = 404,
    TooLarge = 413,
    TooManyRequests = 429,
    ServerError = 500,
    Busy = 503,
    DiskFull = 507,
};

/// Thrown to turn a request away. The message becomes the answer's body.
struct Refusal : std::runtime_error {
    Refusal(Status code, const std::string& message) : runtime_error(message), Code(code) {}

    Status Code;
};
