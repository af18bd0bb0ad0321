#pragma once

/// The full screens; one is shown at a time.
enum class SECTION {
    None = 0,
    SplashScreen = 1,
    Home = 2,
    Missiles = 3,
    Equipments = 4,
    SelectMissionEndless = 5,
    SelectMissionDaily = 6,
    LoadScene = 7,
    Strike = 8,
    StrikeEnd = 9,
    Profile = 10,
    BuyFighter = 11,
    FreeHangarCam = 12,
    StrikeBegin = 13,
    StrikeEnding = 14,
    Wait4Spawn = 15,
    SelectMissionCareer = 16,
};

/// The sub-screens of a section.
enum class SUBSECTION { None = 0 };

/// The popups, which stack over the section and over each other.
enum class POPUP {
    Exit = 0,
    BuyAmmo = 2,
    ChangeName = 3,
    DailyRewardPopup = 4,
    InviteCode = 7,
    FillEnergy = 8,
    RankUp = 9,
    FighterNeeded = 10,
    GiftCode = 11,
    GiftCodePopup = 12,
    RateUs = 13,
    Ranking = 14,
    Operations = 15,
    Pause_BuyAmmo = 16,
    Pause_Setting = 17,
    UnlockSooner = 19,
    StoyInfo = 20,
    EndlessInfo = 21,
    OnlineSearch = 22,
    Spinwheel = 23,
    None = 24,
    OurGames = 25,
    PauseMenu = 26,
    PrivacyPolicy = 27,
};
