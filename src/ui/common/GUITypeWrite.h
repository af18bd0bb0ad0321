#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class Label;

/// Reveals the text of its object's label one character at a time, on unscaled time. It sets the label's side for
/// the language itself, so it does not belong inside a mirrored layout.
class GUITypeWrite : public Component {
public:
    float Delay = 0.2f;  ///< seconds between steps
    AudioClip KeySound;  ///< may be absent
    std::string DesText;

    /// Starts over with this text. On an object that is switched off it only clears the label.
    void SetText(const std::string& text);

private:
    Sequence TypeFromLeft(Label& label);
    Sequence TypeFromRight(Label& label);
    void Strike(char32_t character);

    SequenceHandle typing_;
    float nextKeySound_ = 0;
};
