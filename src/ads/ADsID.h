/*
 * Gives names to the ids that game code hands to `VeltaCallSDK`, as when `AD_IconManager` requests
 * an icon or `AboutUI` asks for a point's state. The ids are text, not numbers, and the struct
 * holds no state.
 */
#pragma once

/// The publisher's ad points: the places in the game at which its SDK may show something.
struct ADsID {
    // `AboutUI` shows its telephone entry only while the state of this point is "1".
    static constexpr char kefu[] = "100";  ///< the customer-service line
    static constexpr char GameStarted[] = "101";
    static constexpr char KaiPing[] = "103";  ///< the splash ad
    static constexpr char OpenBannerTop[] = "104";
    static constexpr char Pause[] = "105";
    static constexpr char InsertAD_01[] = "106";  ///< the timed interstitial
    static constexpr char SelectLvel[] = "108";
    static constexpr char CloseBanner[] = "112";
    static constexpr char Loading[] = "113";
    static constexpr char Win[] = "114";
    static constexpr char StorePannel[] = "118";
    static constexpr char GotoHanger[] = "119";
    static constexpr char AD_Spin[] = "120";
    static constexpr char AD_Support[] = "121";
    static constexpr char AD_Start[] = "122";
    static constexpr char AD_SelectMap[] = "123";
    static constexpr char MissileSlot1[] = "124";
    static constexpr char MissileSlot2[] = "125";
    static constexpr char Faild[] = "131";
    static constexpr char InformationBoard[] = "132";
    static constexpr char MissileSlot3[] = "135";
    static constexpr char Wait4Spawn[] = "136";
    // Requested by an `AD_IconManager` whose `InHangar` is false; `Out_Icon` below is the one for
    // the hangar.
    static constexpr char In_Icon[] = "200";
    static constexpr char Out_Icon[] = "201";
    static constexpr char SplashShown[] = "500";
    static constexpr char initAndroid[] = "800";
    static constexpr char GetSpinChance[] = "50";
    static constexpr char RewardPoint51[] = "51";
    static constexpr char RewardPoint52[] = "52";
    static constexpr char RewardPoint53[] = "53";
    static constexpr char RewardPoint54[] = "54";
    static constexpr char RewardPoint55[] = "55";
    static constexpr char RewardPoint56[] = "56";
    // The 500 belongs to the name alone: the id is 57, while the id 500 is `SplashShown`.
    static constexpr char VideoCoin_500[] = "57";
};
