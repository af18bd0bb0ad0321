/*
 * Checks what players and developers read on small shared widgets: durations, Persian text, typed
 * messages, ammunition slots, list arrows and debugging aids. The plain string checks call
 * GUIManager directly. The widget tests put a component on a canvas, step time, and then read the
 * label or the active state, because the components do their work as frames pass. Persian tests
 * switch the language and load the game data before anything else.
 */
#include "game/DeveloperOnly.h"
#include "platform/Engine.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Canvas.h"
#include "scenes/gui/MessageBox.h"
#include "support/Frames.h"
#include "support/GameData.h"
#include "ui/common/FPSDisplay.h"
#include "ui/common/GUIScrollViewAdditional.h"
#include "ui/common/GUISlot.h"
#include "ui/common/GUITypeWrite.h"
#include "ui/common/IncomingMessage.h"
#include "ui/common/ShowUnicode.h"

namespace {

// The override is stored before the game data is loaded, so that the load already runs with
// Persian chosen.
void UsePersian() {
    Settings::SetString("override_lang", "fa");
    LoadGameData();
}

Canvas& NewCanvas() { return Object::Create("Canvas").Add<Canvas>(); }

TEST(DisplayText, DurationsShowTheirTwoLargestUnits) {
    LoadGameData();
    // Anything beyond the two largest units is dropped, not rounded: 3659 s is 1 h 0 min 59 s and
    // shows "01:00". A zero in second place is left out in words, and smaller units do not move
    // up: a day and 1200 s is just "1d", without its 20 minutes. A negative duration gives the
    // caller's fallback text.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-5, "none", "none"},          {59, "00:59", "59 ثانیه"},
        {60, "01:00", "1 دقیقه"},      {3599, "59:59", "59 دقیقه و 59 ثانیه"},
        {3659, "01:00", "1 ساعت"},     {3720, "01:02", "1 ساعت و 2 دقیقه"},
        {86400 + 1200, "1d", "1 روز"}, {90000, "1d 1h", "1 روز و 1 ساعت"},
    };
    for (const auto& [seconds, brief, words] : cases) {
        EXPECT_EQ(GUIManager::TimeToStringEn(seconds, "none"), brief);
        EXPECT_EQ(GUIManager::TimeToString(seconds, "none"), words);
    }
}

TEST(DisplayText, NamesLoseTheirSeparators) { EXPECT_EQ(GUIManager::Unmark("a#b:c,;\"'\n علی"), "abc علی"); }

TEST(DisplayText, PersianIsJoinedAndPutInDisplayOrder) {
    UsePersian();
    // Results are in display order, so the first letter typed is the last one stored. Each letter
    // becomes the presentation form for its place in the word: U+FB90 is the initial keheh and
    // U+FEF2 the final yeh.
    EXPECT_EQ(GUIManager::LangFix("کی"), "\uFEF2\uFB90") << "an initial keheh, joined to an Arabic yeh";
    EXPECT_EQ(GUIManager::LangFix("یکم"), "\uFEE2\uFB91\uFEF3") << "a keheh inside a word joins on both sides";
    // Only the order of the runs is turned round; the digits inside a number keep theirs, so 12
    // does not become 21.
    EXPECT_EQ(GUIManager::LangFix("أ 12"), "12 \u0622");
    EXPECT_EQ(GUIManager::LangFix("Ace 7"), "Ace 7");
}

TEST(Typewriter, StartsOverWhenGivenAShorterTextWhileTyping) {
    Label& label = AddParagraph(NewCanvas(), "Text", "", Placement::Fill());
    auto& writer = label.GetObject().Add<GUITypeWrite>();
    writer.SetText("A rather long message");
    // The expected texts fit about 0.2 s a character: 1.1 s gives five, and the 0.3 s after the
    // next text gives one.
    RunSeconds(1.1);
    EXPECT_EQ(label.Text, "A rat");
    // Five characters are already out and the new text has three, so a count carried over would
    // point past its end. The count goes by characters, not bytes: these take three bytes each in
    // UTF-8.
    writer.SetText("起飞!");
    RunSeconds(0.3);
    EXPECT_EQ(label.Text, "起");
    RunSeconds(5);
    EXPECT_EQ(label.Text, "起飞!");
}

TEST(Typewriter, GrowsEachPersianLineFromTheRightAndTheFirstWordsComeFirst) {
    UsePersian();
    // A width of 70 makes the two words wrap onto separate lines.
    Label& label = AddParagraph(NewCanvas(), "Text", "", {Spot::Center, {0, 0}, {70, 200}}, Align::Left);
    auto& writer = label.GetObject().Add<GUITypeWrite>();
    writer.SetText("سبز سرد");
    RunSeconds(0.5);
    // Two letters are out after 0.5 s, the newer one stored first because the line grows
    // leftwards. The second already has its medial form although the third is not yet typed, so
    // shaping precedes typing. The line break is there from the start.
    EXPECT_EQ(label.Text, "\uFE92\uFEB3\n");
    EXPECT_EQ(label.Alignment, Align::Right);
    RunSeconds(2);
    EXPECT_EQ(label.Text, GUIManager::LangFix("سبز\nسرد"));
}

TEST(MessageBox, StopsTheGameAndTypesUntilItIsTapped) {
    IncomingMessage& box = AddMessageBox(NewCanvas());
    box.Init();
    IncomingMessage::ShowMessage(0, "Pull up");
    // The game's time scale is 0 during this second, so the text can only finish if typing does
    // not depend on scaled time.
    RunSeconds(1);
    EXPECT_EQ(Time::Scale, 0);
    EXPECT_EQ(box.lblMain->GetComponent<Label>()->Text, "Pull up");
    Canvas::WidgetAt({5, 5})->Clicked.Raise();
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_FALSE(box.IsActive());
}

TEST(SharedWidgets, ASlotWarnsAtFivePacksAndAtNone) {
    GUISlot& slot = AddSlot(NewCanvas());
    // With packs of 200, five packs are 1000: that amount already warns in amber, while 1001 keeps
    // the plain colour.
    for (const auto& [amount, colour] : {std::pair{1001, Theme::Text}, {1000, Theme::Amber}, {0, Theme::Red}}) {
        slot.SetData("icon_ammo", amount, 200);
        EXPECT_EQ(slot.lblAmount->Tint, colour) << amount;
    }
}

TEST(SharedWidgets, AListPointsOnlyWhereThereIsMore) {
    const ListParts list = AddList(NewCanvas(), "List", Placement::Fill(), ListDirection::Horizontal);
    Widget& item = AddGroup(list.Items, "Item", Placement::Free({0, 0}, {1000, 100}));
    const auto arrowsAt = [&](float value) {
        list.View.SetValue(value);
        // The arrows follow the scroll value when a frame runs, not when the value is set.
        RunFrames();
        const auto& arrows = *list.View.GetComponent<GUIScrollViewAdditional>();
        return std::string(arrows.LeftIndicator->IsActive() ? "<" : "") +
               (arrows.RightIndicator->IsActive() ? ">" : "");
    };
    // An item 1000 wide fits into the view, so neither arrow shows; at 3000 there is something to
    // scroll to.
    EXPECT_EQ(arrowsAt(0), "");
    item.SetSize({3000, 100});
    EXPECT_EQ(arrowsAt(0), ">");
    EXPECT_EQ(arrowsAt(0.5f), "<>");
    EXPECT_EQ(arrowsAt(1), "<");
}

TEST(DeveloperAids, TheFrameRateFollowsTheFramesAndTypedTextIsSpelledInCodeUnits) {
    Canvas& canvas = NewCanvas();
    Label& rate = AddLabel(canvas, "Rate", "", TextStyle::Small, Placement::Fill());
    rate.GetObject().Add<FPSDisplay>().lblFPS = rate;
    for (const auto& [seconds, shown] : {std::pair{1.0 / 60, "FPS : 60"}, {1.0 / 25, "FPS : 25"}}) {
        // Engine::Update takes the frame length itself, which lets the test pick the rate. Sixty
        // frames last 1 s at the first rate and 2.4 s at the second, time enough for the shown
        // figure to catch up.
        for (int frame = 0; frame < 60; ++frame) Engine::Update(seconds);
        EXPECT_EQ(rate.Text, shown);
    }

    TextInput& field = AddField(canvas, "Field", "", Placement::Fill());
    auto& spelling = field.GetObject().Add<ShowUnicode>();
    spelling.UnicodeLable = AddLabel(canvas, "Units", "", TextStyle::Small, Placement::Fill());
    RunFrames();
    EXPECT_EQ(spelling.UnicodeLable->Text, "Please Enter");
    field.SetValue("a\u06CC\U0001F600");
    RunFrames();
    // U+1F600 lies beyond the 16-bit range and is spelled as its surrogate pair D83D DE00. A space
    // follows every unit, the last one included.
    EXPECT_EQ(spelling.UnicodeLable->Text, "0061 06CC D83D DE00 ");
}

TEST(DeveloperAids, StayOutOfAPlayersSight) {
    for (const DebugMODE level : {DebugMODE::NoDebug, DebugMODE::DefaultDebug}) {
        Object& manager = Object::Create("Manager");
        // The object is off before GameManager is added and stays off; the test needs just its
        // DebugMode, reached through Me.
        manager.SetActive(false);
        GameManager::Me = manager.Add<GameManager>();
        GameManager::Me->DebugMode = level;
        Object& field = AddField(NewCanvas(), "Field", "", Placement::Fill()).GetObject();
        auto& spelling = field.Add<ShowUnicode>();
        spelling.UnicodeLable = AddLabel(field, "Units", "", TextStyle::Small, Placement::Fill());
        Object& aid = Object::Create("Aid");
        aid.Add<DeveloperOnly>().AlsoOff = {spelling};
        RunFrames();
        const bool shown = level != DebugMODE::NoDebug;
        EXPECT_EQ(aid.IsActive(), shown);
        EXPECT_EQ(spelling.IsEnabled(), shown);
        // AlsoOff disables the listed component alone; the input field it sits on must stay usable
        // at both levels.
        EXPECT_TRUE(field.IsActive());
    }
}

}  // namespace
