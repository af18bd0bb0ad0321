/*
 * Holds the texts that K7qCallSDKGameProgress sends as they stand, so changing a value changes
 * what the publisher counts. ReportFighter turns a fighter index into one of the names through the
 * table at the end.
 */
#pragma once

/// The progress events that the publisher counts.
struct MessageID {
    // The events from here to Wait4Spawn belong to the rules of AdvertisementManager. They are
    // sent when a trigger is armed, before its ad is requested.
    static constexpr char SuperPriceNumber[] = "SuperPriceNumber";
    static constexpr char SupportFighter[] = "SupportFighter";
    static constexpr char MissileSlot1[] = "MissileSlot1";
    static constexpr char MissileSlot2[] = "MissileSlot2";
    static constexpr char MissileSlot3[] = "MissileSlot3";
    // Sent for the Operations trigger; MapPage goes with EndlessInfo and EndPage with Results.
    static constexpr char StartPage[] = "StartPage";
    static constexpr char MapPage[] = "MapPage";
    static constexpr char PausePage[] = "PausePage";
    static constexpr char EndPage[] = "EndPage";
    static constexpr char Wait4Spawn[] = "Wait4Spawn";
    static constexpr char OperationUID[] = "OperationUID";
    static constexpr char KaiPingNumber[] = "KaiPingNumber";
    static constexpr char KaiPingTimes[] = "KaiPingTimes";
    // ReportVisit also uses this text as a settings key, so a new value would report the first
    // visit again on devices that have already sent it.
    static constexpr char HealthPageNumber[] = "HealthPageNumber";
    static constexpr char HealthPageTimes[] = "HealthPageTimes";

    // The publisher knows the fighters by these names.
    static constexpr char Mirage2000[] = "幻影2000";
    static constexpr char F5[] = "老虎";
    static constexpr char F4[] = "鬼怪";
    static constexpr char A10A[] = "雷电";
    static constexpr char Typhoon[] = "台风";
    static constexpr char AV8B[] = "鹞式";
    static constexpr char F2A[] = "三菱";
    static constexpr char F16[] = "战隼";
    static constexpr char JAS39C[] = "狮鹫";
    static constexpr char Rafael[] = "阵风";
    static constexpr char Sukhoi24[] = "苏24";
    static constexpr char Sukhoi37[] = "苏37";
    static constexpr char F18[] = "大黄蜂";
    static constexpr char Mig29[] = "米格式29";
    static constexpr char F15[] = "鹰";
    static constexpr char F14[] = "野猫";
    static constexpr char CFA44[] = "诺司法拉图";
    static constexpr char ASFX[] = "新田";
    static constexpr char F22[] = "猛禽";
    // Index 19, the last in the table; ReportFighter ignores 20 and above.
    static constexpr char F35[] = "闪电";

    /// By fighter index.
    static constexpr const char* Fighters[] = {Mirage2000, F5,     F4,     A10A,     Typhoon,  AV8B, F2A,
                                               F16,        JAS39C, Rafael, Sukhoi24, Sukhoi37, F18,  Mig29,
                                               F15,        F14,    CFA44,  ASFX,     F22,      F35};
};
