#pragma once

#include <string>

/// A baked sound, by name. Holding one costs nothing: its file is first read when it is played or measured.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(const char* name) : name_(name) {}
    AudioClip(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

    /// Seconds at pitch 1. A clip whose file cannot be read is a fault, and has length 0 like the empty clip.
    float Length() const;
    /// Forgets the lengths measured so far, so that each file is read again and a missing one reported again.
    static void ForgetLengths();

private:
    std::string name_;
};
