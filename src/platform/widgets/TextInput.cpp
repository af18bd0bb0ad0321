/*
 * Edits one line of text with the typed characters of each frame. A single static handle names the
 * field that has the keyboard, and the game's key queries look at it to hold back keys that are
 * being typed. Every change of the value goes through SetValue, which refreshes the label and the
 * hint before it raises Changed.
 */
#include "platform/widgets/TextInput.h"

#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "platform/widgets/Painter.h"

namespace {

constexpr float CaretWidth = 2, CaretGap = 2, BlinkPeriod = 1;
constexpr char32_t Delete = 0x7F;

}  // namespace

void TextInput::SetValue(std::string value) {
    // OnFrame passes the text here on every frame of editing, so without this test Changed would
    // be raised each time.
    if (value == value_) return;
    value_ = std::move(value);
    Show();
    Changed.Raise();
}

namespace {

bool ReachesGame(Key key) { return !TextInput::Focused() || key == Key::Enter || key == Key::Escape; }

}  // namespace

bool TextInput::GameKeyWentDown(Key key) { return ReachesGame(key) && Input::WentDown(key); }

bool TextInput::GameKeyHeld(Key key) { return ReachesGame(key) && Input::IsHeld(key); }

void TextInput::SetFocus(bool focused) {
    TextInput* before = focused_;
    // Giving up a focus that another field holds leaves that field's focus alone, so disabling an
    // idle field does not end the typing elsewhere.
    if (focused)
        focused_ = this;
    else if (before == this)
        focused_ = nullptr;
    // The field that lost the keyboard must refresh too, or its hint would stay hidden while it is
    // empty.
    if (before) before->Show();
    Show();
}

void TextInput::Show() {
    if (Display) Display->Text = value_;
    if (Hint) Hint->Alpha = value_.empty() && focused_ != this ? 1 : 0;
}

void TextInput::OnFrame() {
    if (focused_ != this) return;
    std::u32string text = ToUtf32(value_);
    for (char32_t typed : ToUtf32(Input::TypedText())) {
        if (typed == '\b' && !text.empty()) text.pop_back();
        // Delete lies above the space character, so it needs its own test; backspace and other
        // control characters fail the first one. The limit counts code points, not bytes.
        if (typed >= ' ' && typed != Delete && text.size() < MaxLength) text += typed;
    }
    SetValue(ToUtf8(text));
    if (!Input::WentDown(Key::Enter)) return;
    // The focus goes first, so a handler of Submitted may give it back.
    SetFocus(false);
    Submitted.Raise();
}

void TextInput::Paint(Painter& painter) {
    PaintSprite(painter, SpriteName);
    // The caret shows for the first 0.6 of each one-second period, on unscaled time.
    if (focused_ != this || !Display || Repeat(Time::UnscaledNow(), BlinkPeriod) > BlinkPeriod * 0.6f) return;

    const TextLayout& layout = Display->Arranged();
    const Rect room = Display->LocalRect();
    // The alignment's number serves as a factor: for text 80 wide in a room of 200, 0 starts it at
    // 0, 1 at 60 and 2 at 120 from the left edge.
    const float start = room.Min.x + (room.Size().x - layout.Size.x) * 0.5f * static_cast<float>(Display->Alignment);
    // Shaping changes only right-to-left text, and that grows at its left end.
    const bool growsLeft = layout.Lines.front().Characters != ToUtf32(value_);
    // A mirrored layout swaps the sides, so the caret moves to the other end.
    const float x = growsLeft != painter.IsMirrored() ? start - CaretGap : start + layout.Size.x + CaretGap;
    const Vec2 center = Vec2(Display->GetTransform().LocalPosition()) + Vec2(x, room.Center().y);
    const Vec2 half(CaretWidth / 2, layout.FontSize * 0.55f);
    painter.Quad(Atlas::Sprite(Atlas::Solid), {center - half, center + half}, Display->Tint);
}
