/*
 * Pins down the conventions the rest of the program builds on: the direction of rotations,
 * rounding and saturation, curves outside their keys, number formats, and the shaping of Arabic
 * script. The cases are mostly edges, where a library function or a simpler formula would give
 * another result.
 */
#include <gtest/gtest.h>

#include "platform/core/Curve.h"
#include "platform/core/Text.h"
#include "platform/services/Shaping.h"

TEST(Math, RotationsAreLeftHanded) {
    EXPECT_LT((FromEuler({10, 0, 0}) * WorldForward).y, 0) << "lowers the nose";
    EXPECT_GT((FromEuler({0, 10, 0}) * WorldForward).x, 0) << "turns right";
    EXPECT_GT((FromEuler({0, 0, 10}) * WorldRight).y, 0) << "banks left";
    // Angles come back between 0 and 360, so -20 returns as 340 and -35 as 325.
    EXPECT_LT(Distance(ToEuler(FromEuler({-20, 200, -35})), {340, 200, 325}), 1e-3);
    // Straight up and straight down leave no sideways direction to derive from the up vector, so
    // they need a result of their own.
    for (Vec3 direction : {Vec3(1, 2, -3), WorldUp, -WorldUp}) {
        const Quat look = LookRotation(direction);
        EXPECT_LT(Angle(look * WorldForward, direction), 1e-2);
        EXPECT_LT(Angle(FromEuler(ToEuler(look)), look), 0.1);
    }
}

TEST(Math, ConversionsRoundToEvenAndSaturate) {
    // Halves go to the even neighbour: 2.5 to 2, but 3.5 to 4.
    EXPECT_EQ(std::tuple(RoundToInt(2.5), RoundToInt(3.5), RoundToInt(-0.5)), std::tuple(2, 4, 0));
    EXPECT_EQ(std::tuple(TruncToInt(-1.9), TruncToInt(1e20), TruncToInt(NAN)), std::tuple(-1, INT32_MAX, 0));
}

TEST(Curve, HoldsOrLoopsAndDoesNotOvershoot) {
    const Curve peak = Curve::Linear({{0, 0}, {1, 4}, {2, 0}});
    EXPECT_EQ(std::tuple(peak(-1), peak(0.25f), peak(2.5f)), std::tuple(0.0f, 1.0f, 0.0f));
    // The loop is 2 long, so 2.5 falls on 0.5 and gives 2, and -1 falls on 1 and gives 4.
    EXPECT_EQ(std::tuple(peak.Looping()(2.5f), peak.Looping()(-1)), std::tuple(2.0f, 4.0f));
    // A steep rise followed by an almost flat stretch is where a smooth curve tends to swing above
    // its last key.
    const Curve step = Curve::Smooth({{0, 0}, {0.1f, 0.95f}, {1, 1}});
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(step(t), 1);
}

TEST(Text, FormatsAndParsesNumbers) {
    EXPECT_EQ(Format("{1:N0}|{0:D2}|{2:N0}|{3}|{0:X4}", 7, -1234567, 999.6f, 0.1f), "-1,234,567|07|1,000|0.1|0007");
    // A placeholder with no argument, an unknown format or no closing brace stays in the text as
    // it stands.
    EXPECT_EQ(Format("{ {3} {0:Q} {0", 1), "{ {3} {0:Q} {0");
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // 2147483648 is one more than an int holds; it is refused, not saturated.
    for (const char* bad : {"", "1.5", "2147483648", "+-1", "1 2"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_EQ(ToUtf8(ToUtf32("aس机😀")), "aس机😀");
    // The overlong pair becomes one replacement character and the broken-off last byte another.
    EXPECT_EQ(ToUtf32("\xC0\x80\xE4"), U"\uFFFD\uFFFD");
}

TEST(Shaping, JoinsAndReordersExactlyOnce) {
    const std::string shaped = Shaping::Shape("سلام 12");
    // Display order runs from the left: the digits as they are, then the letters from last to
    // first, with lam and alef joined in one glyph.
    EXPECT_EQ(shaped, "12 \uFEE1\uFEFC\uFEB3");
    // A lone hamza, an alef with madda and a tatweel are left as typed by the shaping, and prove nothing.
    for (const std::string& once : {shaped, Shaping::Shape("علامتها الحمراء واقترب"), Shaping::Shape("آن ـ ما")})
        EXPECT_EQ(ToUtf8(Shaping::ForDisplay(ToUtf32(once))), once);
    // A name that is already shaped, put after plain text, must come out as if the whole had been
    // shaped once.
    for (const char* name : {"علی رضا", "سماء زرقاء"})
        EXPECT_EQ(ToUtf8(Shaping::ForDisplay(ToUtf32(std::string("خلبان ") + Shaping::Shape(name)))),
                  Shaping::Shape(std::string("خلبان ") + name))
            << name;
}
