// The words with which a script reads and prepares the game's own state.

#include "data/GameClient.h"
#include "drive/Driver.h"
#include "drive/Verbs.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "net/TarvikAnalytics.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"
#include "support/WholeGame.h"
#include "ui/GUIManager.h"
#include "ui/common/WidgetToast.h"

namespace {

/// Each at its number.
const Words SectionNames = Split(
    "None SplashScreen Home Missiles Equipments SelectMissionEndless SelectMissionDaily LoadScene Strike StrikeEnd "
    "Profile BuyFighter FreeHangarCam StrikeBegin StrikeEnding Wait4Spawn SelectMissionCareer",
    ' ');
// A dash keeps the place of a number that has no name here; without it the later names would all
// move down by one. The pieces are joined into one string, so each but the last must end with a
// space.
const Words PopupNames = Split(
    "Exit - BuyAmmo ChangeName DailyRewardPopup - - InviteCode FillEnergy RankUp FighterNeeded GiftCode GiftCodePopup "
    "RateUs Ranking Operations Pause_BuyAmmo Pause_Setting - UnlockSooner StoyInfo EndlessInfo OnlineSearch Spinwheel "
    "None OurGames PauseMenu PrivacyPolicy",
    ' ');
// Indexed by the value of GameMode, so the order must follow that enum.
const Words PhaseNames = {"Hangar", "StrikeBegining", "Strike", "StrikeEnding"};

// Real seconds that "open" waits for a screen to settle before the script goes on.
constexpr float ScreenChange = 0.8f;

// Starts the game and loads the profile if that has not happened yet, so the words that use it
// also work as a script's first line. Later calls find the data gathered and return at once.
GameClient& Profile() {
    Driver::Launch();
    if (!GameManager::Me || !GameManager::Me->AllDataGatheredFromServer) RunUntilProfileLoaded();
    return *GameManager::Client;
}

/// The number that a key such as "ammo" and the index after it name, or null for a plain key.
int* Entry(GameClient& client, const Args& args) {
    // Null means a plain key that the profile does have, not a failure: an unknown key throws, as
    // does an index past the end. The pointer leads into the client itself, so writing through it
    // changes the profile.
    const std::string& key = args.Text(0);
    if (key == "ammo") return &client.missiles_data.at(args.Int(1)).Ammo;
    if (key == "unlocked") return &client.missiles_data.at(args.Int(1)).Unlocked;
    if (key == "fighter") return &client.fighters_data.at(args.Int(1)).Level;
    if (key == "mission") return &client.missions_data.at(args.Int(1)).Level;
    // Brings the keyed copy up to date with the client's fields before it is searched or written.
    client.UpdateMongoClient();
    if (!client.MongoClient.Has(key)) throw std::runtime_error("the profile has no " + key);
    return nullptr;
}

// "12" becomes the number 12 and "Ace" stays text. A text made of digits alone is therefore stored
// as a number too.
ValueMap::Value ValueOf(const std::string& word) {
    if (const auto number = ParseInt(word)) return *number;
    return word;
}

const Verb bootVerb("boot: runs to the hangar, with the tutorial done and no popup waiting", [](const Args&) {
    Driver::Launch();
    BootToHangar();
});

const Verb seedVerb("seed KEY VALUE | ammo|unlocked|fighter|mission INDEX VALUE: writes the profile, also before boot",
                    [](const Args& args) {
                        GameClient& client = Profile();
                        // An indexed entry has its value in the third word, as in "seed ammo 2
                        // 50"; a plain key has it in the second, as in "seed gold 500".
                        if (int* entry = Entry(client, args)) {
                            *entry = args.Int(2);
                        } else {
                            // Entry has just refreshed the keyed copy, so changing one key and
                            // carrying the copy back into the fields leaves the others as they
                            // were.
                            client.SetMongoClient(args[0], ValueOf(args.Text(1)));
                            client.UpdateLocalClient();
                        }
                        // Both ways end here, so that the server learns of the change as well as
                        // the running game.
                        PacketManager::ClientUpdate();
                    });

const Verb setTagVerb("settag NAME VALUE", [](const Args& args) {
    // Called for its effect alone: the game is running and the profile loaded before the tag is
    // set.
    Profile();
    TarvikAnalytics::SetTag(args.Text(0), ValueOf(args.Text(1)));
});

const Verb openVerb("open SECTION|POPUP [FIELD...]: shows it with that data, and waits until it has settled",
                    [](const Args& args) {
                        // Leaves out the screen's name and joins the rest, so "open BuyAmmo 3 5"
                        // passes "3#5". Adding !empty() steps over the first word only if there is
                        // one, which keeps the range valid for an empty line.
                        const std::string data = Join({args.begin() + !args.empty(), args.end()}, "#");
                        const auto section = std::ranges::find(SectionNames, args.Text(0));
                        const auto popup = std::ranges::find(PopupNames, args[0]);
                        // Sections are tried first, so a name in both lists, such as None, means
                        // the section.
                        if (section != SectionNames.end())
                            GUIManager::GoToSection(static_cast<SECTION>(section - SectionNames.begin()), data);
                        else if (popup != PopupNames.end())
                            GUIManager::ShowPopupMessage(static_cast<POPUP>(popup - PopupNames.begin()), data);
                        else
                            throw std::runtime_error("no such screen");
                        Driver::RunFor(ScreenChange);
                    });

const Verb missionVerb("mission OPERATION NUMBER: loads it, and waits until it has been set up",
                       [](const Args& args) { EnterMission(args.Int(0), args.Int(1)); });

const Verb toastVerb("showtoast TEXT", [](const Args& args) { GUIManager::ShowToast(args.Text(0), 1); });

const Probe sectionProbe("section: as in SECTION", [](const Args&) {
    // Before any section has been shown the number is 0, which reads as "None".
    return SectionNames.at(GUIManager::CurrentSection ? static_cast<size_t>(GUIManager::CurrentSection->Section) : 0);
});

const Probe popupProbe("popup: the topmost open one as in POPUP, or None", [](const Args&) {
    POPUP top = POPUP::None;
    // The current popup serves only to find the layer that holds them all. The children are walked
    // from the bottom up and each open one overwrites the last, so the topmost remains; the inner
    // loop finds which popup an object belongs to by comparing addresses.
    if (GUIManager::CurrentPopup)
        for (const Object* layered : GUIManager::CurrentPopup->PopupWidget->GetObject().Parent()->Children())
            for (const PopupStruct& row : GUIManager::Me->PopupStructs)
                if (&row.PopupWidget->GetObject() == layered && row.PopupWidget->IsOpen()) top = row.Popup;
    return PopupNames.at(static_cast<size_t>(top));
});

const Probe toastProbe("toast: its text, or empty", [](const Args&) {
    // Me is checked first, so the probe gives an empty text, not a crash, before the interface
    // exists.
    const bool shown = GUIManager::Me && GUIManager::Me->ToastScreen->IsActive();
    return shown ? GUIManager::Me->ToastScreen->lblMainText->Text : "";
});

const Probe phaseProbe("phase: as in GameMODE",
                       [](const Args&) { return PhaseNames.at(static_cast<size_t>(GameManager::GameMode)); });

const Probe profileProbe("profile KEY | ammo|unlocked|fighter|mission INDEX", [](const Args& args) {
    GameClient& client = Profile();
    const int* entry = Entry(client, args);
    // Entry also rejects a misspelt key here, so a script does not mistake it for an empty value.
    return entry ? std::to_string(*entry) : client.StringColumn(args[0], "");
});

/// The serials of a profile's entries, one after another.
template <class Entries>
std::string SerialsOf(const Entries& entries) {
    // The semicolon after each entry keeps their borders apart: without it, "1" and "23" would
    // read the same as "12" and "3".
    std::string serials;
    for (const auto& entry : entries) serials += entry.Serialize() + ';';
    return serials;
}

const Probe progressProbe("progress: what the player has earned and bought, with a fingerprint of the rest",
                          [](const Args&) {
                              const GameClient& client = Profile();
                              // Everything but the four plain numbers goes into one long text and
                              // is then hashed, so a script can tell that a name, slot, mission,
                              // fighter or missile has changed without printing them all.
                              const std::string rest =
                                  Format("{0}|{1}|{2}|{3}|{4}|", client.name, client.fighter_id, client.missile_slot_1,
                                         client.missile_slot_2, client.missile_slot_3) +
                                  SerialsOf(client.missions_data) + SerialsOf(client.fighters_data) +
                                  SerialsOf(client.missiles_data);
                              // std::hash promises equal results only within one run of the
                              // program, so compare fingerprints taken in the same run and do not
                              // write one into a script.
                              return Format("gold {0} xp {1} score {2} wave {3} rest {4}", client.gold, client.xp,
                                            client.score, client.wave, std::hash<std::string>()(rest));
                          });

const Probe tagProbe("tag NAME: 0 when absent", [](const Args& args) {
    // The fallback is the number 0, so an absent tag and one set to 0 read the same.
    return ValueMap::TextOf(TarvikAnalytics::GetTag(args.Text(0), ValueMap::Value(0)));
});

const Probe clientProbe("client id|number|code: the identity that the server gave", [](const Args& args) {
    // Any word other than "number" and "code" gives the id, not an error.
    if (args.Text(0) == "number") return std::to_string(GameClient::MainNo());
    return args[0] == "code" ? GameClient::MainUsername() : GameClient::MainId();
});

const Probe clockProbe("clock: the server's, in seconds",
                       [](const Args&) { return std::to_string(GameManager::CurrentTimeRough()); });

const Probe queueProbe("requests: how many are still queued",
                       [](const Args&) { return std::to_string(PacketManager::PacketQueue.size()); });

}  // namespace
