/*
 * Plays out the ad bridge's behaviour over time: the start-up handshake, the repeating banner and
 * interstitial queries, the delayed triggers, rewards and plain timers. A typical test sets
 * answers in sdk.Points, calls Launch, lets seconds of frames pass and then counts the recorded
 * calls. Many delays are checked just before and just after they are due, so a changed delay in
 * the bridge shows as a failure here.
 */
#include "ads/AD_IconManager.h"
#include "ads/DialogMgr.h"
#include "ads/PublisherRig.h"
#include "ads/SoundMgr.h"
#include "ads/TimerScheduler.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextInput.h"

using Publisher = PublisherRig;

TEST_F(Publisher, TheHandshakeRunsInOrderAndArmsTheCyclesOnce) {
    sdk.Points["103"].State = "3,ignored";
    Launch();
    // The whole list is compared, so one more call or a changed order fails here.
    EXPECT_EQ(sdk.Calls,
              (std::vector<std::string>{"getGameProgress(HealthPageNumber,,,,)", "getGameProgress(HealthPageTimes,,,,)",
                                        "K7qCallIOS(800,strNull,strNull)", "K7qCallIOSBackString(103,strNull,strNull)",
                                        "K7qCallIOS(103,strNull,strNull)", "getGameProgress(KaiPingNumber,,,,)",
                                        "getGameProgress(KaiPingTimes,,,,)", "getAndRe(104,,)",
                                        "K7qCallIOS(101,strNull,strNull)"}));
    // With the 0.6 seconds of Launch, the notice must still show at 3.4 seconds and be gone by
    // 3.7.
    RunSeconds(2.8);
    EXPECT_TRUE(notice.IsActive());
    RunSeconds(0.3);
    EXPECT_FALSE(notice.IsActive());

    // Set by hand, so that a second handshake that resets it would be noticed.
    bridge.startTime = true;
    Send("802|0");
    EXPECT_FALSE(bridge.isInitSucced);
    EXPECT_TRUE(bridge.startTime);
    EXPECT_EQ(sdk.Requests("101"), 2);
    EXPECT_EQ(sdk.Reports("KaiPingNumber"), 1);
    EXPECT_EQ(sdk.Reports("KaiPingTimes"), 2);
}

TEST_F(Publisher, NothingStartsUntilALateAnswerComes) {
    EndFirstRun();
    sdk.AnswerDelay = 60;
    Launch();
    // Makes 59.6 seconds with Launch, just short of the answer at 60; after a prompt answer the
    // notice is gone by 3.7.
    RunSeconds(59);
    EXPECT_EQ(sdk.Requests("101") + sdk.Queries("104") + sdk.Queries("106"), 0);
    EXPECT_TRUE(notice.IsActive());
    RunSeconds(2);
    EXPECT_EQ(sdk.Requests("101"), 1);
}

TEST_F(Publisher, TheFirstRunHasNoCyclesUntilTwoMinutesAfterTheSdkStartsTheTimer) {
    sdk.Points["104"].State = sdk.Points["106"].State = sdk.Points["118"].State = "1";
    Launch();
    RunSeconds(200);
    Send("", "StartADsTimer");
    // Stops one second short of the two minutes: the banner has had its one request from the
    // handshake, the store and the interstitials none.
    RunSeconds(119);
    bridge.OpenStorePannel();
    EXPECT_EQ(sdk.Requests("104"), 1);
    EXPECT_EQ(sdk.Queries("106") + sdk.Requests("118"), 0);

    RunSeconds(2);
    EXPECT_EQ(Settings::GetInt("CheckFirstInGame"), 1);
    EXPECT_EQ(sdk.Requests("104"), 2);
    bridge.OpenStorePannel();
    EXPECT_TRUE(mask.IsActive());
    Send("118");
    EXPECT_FALSE(mask.IsActive());
}

TEST_F(Publisher, TheBannerFollowsTheGrantedIntervalsInRealTime) {
    EndFirstRun();
    sdk.Points["104"] = {.State = "1", .TimeInterval = "60", .Act = "120"};
    Launch();
    // The game clock stands still, which must not hold up the banner.
    Time::Scale = 0;
    const auto secondsToNextQuery = [&] {
        const float start = Time::UnscaledNow();
        // The count is captured once, before the wait. The frames afterwards let the query's
        // answer arrive, since it sets the next wait.
        EXPECT_TRUE(RunUntil([&, before = sdk.Queries("104")] { return sdk.Queries("104") > before; }, 200));
        RunFrames();
        return Time::UnscaledNow() - start;
    };
    EXPECT_NEAR(secondsToNextQuery(), 60, 0.2);
    // After this message the next wait comes from Act instead of TimeInterval, for one round.
    Send("150");
    EXPECT_NEAR(secondsToNextQuery(), 120, 0.2);
    // A new answer shows one wait late. This wait of 60 was set by the earlier answer; its query
    // then gets 5 with an unreadable Act, which must be dropped whole, so the next wait is 60
    // again. State 2 then gives 30.
    sdk.Points["104"] = {.State = "1", .TimeInterval = "5", .Act = "soon"};
    EXPECT_NEAR(secondsToNextQuery(), 60, 0.2);
    sdk.Points["104"].State = "2";
    EXPECT_NEAR(secondsToNextQuery(), 60, 0.2) << "half of a bad answer was taken";
    EXPECT_NEAR(secondsToNextQuery(), 30, 0.2);

    sdk.Calls.clear();
    bridge.CloseBanner();
    RunSeconds(100);
    EXPECT_EQ(sdk.Calls, std::vector<std::string>{"K7qCallIOS(112,strNull,strNull)"});
}

TEST_F(Publisher, AnInterstitialPausesTheGameUntilItCloses) {
    EndFirstRun();
    sdk.Points["106"] = {.State = "1", .TimeInterval = "20", .Reply = "106", .ReplyDelay = 5};
    Launch();
    Time::Scale = 0;
    // Paused time does not count towards the first query, which comes after about 50 seconds of
    // running game.
    RunSeconds(30);
    Time::Scale = 1;
    RunSeconds(49.5);
    EXPECT_EQ(sdk.Queries("106"), 0);

    RunSeconds(1);
    EXPECT_EQ(sdk.Requests("106"), 1);
    EXPECT_EQ(Time::Scale, 0);
    EXPECT_TRUE(mask.IsActive());
    // The request went out during the last second, so its reply, 5 seconds after it, falls within
    // this limit.
    ASSERT_TRUE(RunUntil([] { return Time::Scale == 1; }, 5));
    EXPECT_FALSE(mask.IsActive());

    sdk.Points["106"].State = "0";
    RunSeconds(19.5);
    EXPECT_EQ(sdk.Queries("106"), 1);
    RunSeconds(100);
    EXPECT_EQ(sdk.Queries("106"), 2) << "a refusal stops the cycle";
    EXPECT_EQ(Time::Scale, 1);
}

TEST_F(Publisher, AnInterstitialWithABadIntervalNeitherPausesNorMasks) {
    EndFirstRun();
    Launch();
    int queries = 0;
    for (const char* interval : {"", "soon", "NaN", "0", "-5"}) {
        // An unusable interval must leave the wait at about 50 seconds: each round of 50.2 holds
        // one query.
        sdk.Points["106"] = {.State = "1", .TimeInterval = interval};
        RunSeconds(50.2);
        EXPECT_EQ(sdk.Queries("106"), ++queries) << interval;
        EXPECT_EQ(Time::Scale, 1) << interval;
        EXPECT_FALSE(mask.IsActive()) << interval;
    }
}

TEST_F(Publisher, OnlyTheLatestQueryIsAnsweredAndRubbishIsIgnored) {
    sdk.AnswerDelay = 1;
    std::string answered;
    VeltaCallSDK::SendQueryStateID("104", [&](const auto&) { answered += "first"; });
    // Replaces the callback of the query above, which is still unanswered.
    VeltaCallSDK::SendQueryStateID("104", [&](const auto& data) { answered += "second " + data.state; });
    for (const char* rubbish : {"", "{", "[]", "null", R"({"id":{}})", "|", "999|1"}) {
        Send(rubbish, "ThreadGetState");
        Send(rubbish);
        Send(rubbish, "NoSuchMethod");
    }
    RunSeconds(1.1);
    EXPECT_EQ(answered, "second 0");
    EXPECT_TRUE(log.Has("异步查询状态 出错"));
}

TEST_F(Publisher, AMissingSdkReadsAsOffAndTheGameGoesOn) {
    // The reference sdk must not be used after this; what follows looks at the log and the bridge.
    sdk.GetObject().Destroy();
    RunFrames();
    EndFirstRun();
    Launch();
    EXPECT_TRUE(log.Has("not find func"));
    EXPECT_EQ(VeltaCallSDK::StateOf("105"), "0");
    bool loaded = false;
    bridge.Loading([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(bridge.GetSpinChance());
    AdvertisementManager::Arm(AdTrigger::Pause);

    // X takes the place of the answer that cannot come, so the cycles start and reach the
    // interstitial query within the 60 seconds.
    InputFeed::Set(Key::X, true);
    RunSeconds(60);
    EXPECT_TRUE(log.Has("发送查询状态id 出错"));
    EXPECT_FALSE(notice.IsActive());
    EXPECT_EQ(Time::Scale, 1);
}

TEST_F(Publisher, TheDevelopersKeyAnswersOnlyAWaitingHandshakeAndNeverATypist) {
    sdk.InitAnswer = "";
    Launch();
    const auto pressX = [] {
        InputFeed::Set(Key::X, true);
        RunFrames(2);
        InputFeed::Set(Key::X, false);
        RunFrames(2);
    };
    TextInput& callSign = Object::Create("Call sign").Add<TextInput>();
    callSign.SetFocus(true);
    pressX();
    EXPECT_EQ(sdk.Requests("101"), 0) << "typed into a field";
    callSign.SetFocus(false);
    pressX();
    EXPECT_EQ(sdk.Requests("101"), 1);
    pressX();
    EXPECT_EQ(sdk.Requests("101"), 1) << "after the handshake";
}

TEST_F(Publisher, ValuesArePaddedToTwo) {
    VeltaCallSDK::K7qCallSDK("1", {"a"});
    VeltaCallSDK::K7qCallSDK("2", {"a", "b"});
    VeltaCallSDK::K7qCallSDK("3", {"a", "b", "c"});
    for (int fighter : {-1, 19, 20}) VeltaCallSDK::ReportFighter(fighter);
    // One value is padded, two pass as they are, and three are replaced by two strNull. Of the
    // three fighter numbers one is reported and the others are dropped.
    EXPECT_EQ(Join(sdk.Calls, " "),
              "K7qCallIOS(1,a,strNull) K7qCallIOS(2,a,b) K7qCallIOS(3,strNull,strNull) getGameProgress(闪电,,,,)");
}

TEST_F(Publisher, EachTriggerReportsAtOnceAndAsksAfterItsDelayEvenWhilePaused) {
    const struct {
        AdTrigger Trigger;
        const char *Point, *Event;
        double Delay;
    } rows[] = {
        {AdTrigger::Wheel, "120", "SuperPriceNumber", 2},    {AdTrigger::Support, "121", "SupportFighter", 2.5},
        {AdTrigger::MissileSlot1, "124", "MissileSlot1", 1}, {AdTrigger::MissileSlot2, "125", "MissileSlot2", 1},
        {AdTrigger::MissileSlot3, "135", "MissileSlot3", 1}, {AdTrigger::Pause, "105", "PausePage", 1},
        {AdTrigger::Results, "119", "EndPage", 1},           {AdTrigger::Wait4Spawn, "136", "Wait4Spawn", 2},
        {AdTrigger::Operations, "122", "StartPage", 1.5},    {AdTrigger::EndlessInfo, "123", "MapPage", 1.5},
    };
    Time::Scale = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Event);
        sdk.Points[row.Point].State = "1";
        AdvertisementManager::Arm(row.Trigger, &notice);
        EXPECT_EQ(sdk.Reports(row.Event), 1);
        // The wheel, for one, must not have asked after 1.9 seconds and must have after 2.1. A row
        // is finished before the next is armed, since a newer trigger would replace it.
        RunSeconds(row.Delay - 0.1);
        EXPECT_EQ(sdk.Requests(row.Point), 0);
        RunSeconds(0.2);
        EXPECT_EQ(sdk.Requests(row.Point), 1);
    }
}

TEST_F(Publisher, ANewerTriggerReplacesThePendingOneAndGivesItsButtonBack) {
    sdk.Points["120"].State = sdk.Points["121"].State = "1";
    Object &wheelClose = Object::Create("Wheel close"), &ammoClose = Object::Create("Ammo close");
    AdvertisementManager::Arm(AdTrigger::Wheel, &wheelClose);
    RunSeconds(0.5);
    EXPECT_FALSE(wheelClose.IsActive());
    // The wheel's request was due 1.5 seconds from here; it must not come any more.
    AdvertisementManager::Arm(AdTrigger::Support, &ammoClose);
    EXPECT_TRUE(wheelClose.IsActive());
    RunSeconds(1.4);
    EXPECT_FALSE(ammoClose.IsActive());
    RunSeconds(5);
    EXPECT_TRUE(ammoClose.IsActive());
    EXPECT_EQ(sdk.Requests("120"), 0);
    EXPECT_EQ(sdk.Requests("121"), 1);
}

TEST_F(Publisher, RewardAndLoadingActionsWaitForTheirOwnMessage) {
    sdk.Points["52"] = {.State = "1", .Reply = "52"};
    sdk.Points["113"] = {.State = "1", .Reply = "113", .ReplyDelay = 1};
    auto& dialog = Object::Create("Dialog manager").Add<DialogMgr>();
    dialog.info = Object::Create("Dialog").Add<Label>();
    dialog.dialog = dialog.info->GetObject();
    Launch();

    std::string ran;
    // Point 51 has no state set, so the dialog opens and this action does not run, not even when
    // 52 is answered.
    bridge.RewardPoint51([&] { ran += "51 "; });
    bridge.RewardPoint52([&] { ran += "52 "; });
    bridge.Loading([&] { ran += "loaded"; });
    EXPECT_EQ(ran, "");
    EXPECT_TRUE(mask.IsActive() && bridge.startTime);
    EXPECT_EQ(dialog.info->Text, "暂无广告");
    RunSeconds(1.5);
    EXPECT_EQ(ran, "52 loaded");
    EXPECT_FALSE(mask.IsActive() || bridge.startTime);

    dialog.ShowDialog("again");
    // By now 2.1 seconds have passed since the first text; a restarted count would have just 0.6
    // behind it.
    RunSeconds(0.6);
    EXPECT_FALSE(dialog.dialog->IsActive()) << "the second text does not restart the count";
}

TEST_F(Publisher, TheIconAndTheMuteSettingsReachOnlyWhatTheyName) {
    sdk.Points["200"].State = sdk.Points["201"].State = "1";
    Object::Create("Icon").Add<AD_IconManager>().InHangar = true;
    RunFrames();
    EXPECT_EQ(sdk.Requests("201"), 1);
    EXPECT_EQ(sdk.Requests("200"), 0);

    Settings::SetInt("MusicOnOrOff", 1);
    Object& kit = Object::Create("Kit");
    // Inactive while it is put together, so that SoundMgr wakes with its sources in place.
    kit.SetActive(false);
    auto& sound = kit.Add<SoundMgr>();
    sound.musicSource = kit.Add<AudioSource>();
    // The empty slot must be skipped.
    sound.soundSource = {kit.Add<AudioSource>(), nullptr};
    kit.SetActive(true);
    EXPECT_TRUE(sound.musicSource->Mute);
    EXPECT_FALSE(sound.soundSource[0]->Mute);
}

TEST(TimerScheduler, LateRepeatsCatchUpAndCallbacksMayRemoveTimers) {
    std::string fired;
    TimerScheduler::AddTimer(0, 100, [&] { fired += 'r'; });
    TimerScheduler::AddTimer(150, 0, [&] { fired += '1'; });
    TimerScheduler::AddTimer(150, 0, {});
    TimerScheduler::RemoveTimer(TimerScheduler::AddTimer(10, 0, [&] { fired += 'x'; }));
    // The callback captures self by reference and reads it when it runs, after AddTimer has
    // returned.
    const uint32_t self = TimerScheduler::AddTimer(250, 1, [&] {
        fired += 's';
        TimerScheduler::RemoveTimer(self);
    });
    TimerScheduler::Tick();
    RunSeconds(0.35);
    EXPECT_EQ(fired, "");
    TimerScheduler::Tick();
    // In the order of due times, not of timers: r at 0, 100, 200 and 300, 1 at 150 and s at 250.
    // The last would repeat every millisecond if it did not remove itself.
    EXPECT_EQ(fired, "rr1rsr");
}
