/*
 * Keeps the player's profile and the server's copy of it in step. Requests are queued with
 * `AddPacket`, and their answers come back later through the callbacks in the first half. Changes
 * are made to the local profile first and pushed by `ClientUpdate`, which saves them on the device
 * before it queues anything. A restore runs the other way: the server's account replaces the local
 * profile, but not before the reply has been checked as a whole.
 */
#include <algorithm>

#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "net/DeferredChanges.h"
#include "net/PacketManager.h"
#include "net/Toast.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Settings.h"
#include "ui/GUIManager.h"
#include "ui/hangar/WidgetHome.h"
#include "ui/hud/GUINoConnection.h"

namespace {

constexpr const char* IdSetting = "ClientId";
/// The server's word for a client or a code that it does not know.
constexpr std::string_view Unknown = "none";

// No keys means the whole profile. With keys, the body holds just those entries: "gold" and
// "inv_redeem" give an object of two fields. A key that the mirror lacks is logged and left out,
// and the others still go.
std::string PushBody(const ValueMap& mirror, const PacketManager::Keys& keys) {
    if (keys.empty()) return mirror.ToJson();
    ValueMap body;
    for (const std::string& key : keys) {
        if (const auto* value = mirror.Find(key))
            body.Set(key, *value);
        else
            Log::Error("Client Dont Have Key : " + key);
    }
    return body.ToJson();
}

/// An account as the server hands it back.
struct RestoredAccount {
    GameClient Profile;
    std::string Id, Code;
    int Number = -1;
};

/// Nothing unless every part of the reply is sound.
std::optional<RestoredAccount> ReadAccount(const std::string& reply) {
    // Every check works on a fresh account of its own, so a reply that fails leaves the running
    // profile as it was.
    const auto record = ValueMap::TryFromJson(reply);
    if (!record) return std::nullopt;
    RestoredAccount account{GameClient(), record->Text("_id", ""), record->Text("client_un", ""),
                            record->Int("client_no", -1)};
    // The id goes into paths.
    const bool plainId = std::ranges::all_of(account.Id, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
    // A missing field was read as "" or -1 above, so this one test refuses both absent and empty
    // values. The client number 0 passes.
    if (account.Id.empty() || !plainId || account.Code.empty() || account.Number < 0) return std::nullopt;

    ValueMap& mirror = account.Profile.MongoClient;
    // Keys that the mirror does not have are passed over here. A known key with a value that the
    // mirror cannot take spoils the whole reply.
    for (const auto& [key, value] : *record)
        if (mirror.Has(key) && !mirror.CanTake(key, value)) return std::nullopt;
    mirror.TakeKnownFrom(*record);
    return account;
}

// Without a reply nothing changes and nothing is shown. The account is read completely before the
// first write to the profile.
void OnRestoreAnswered(const Reply& reply) {
    if (!reply) return;
    if (*reply == Unknown) return Toast(Dic::restore_incorrect_id);
    const auto account = ReadAccount(*reply);
    if (!account) return Toast(Dic::unexpected_error);

    GameClient& client = *GameManager::Client;
    client.MongoClient = account->Profile.MongoClient;
    client.UpdateLocalClient();
    client.SaveToPrefs();
    // `ClientUpdate` builds its path from `MainId`, so the id must change together with the
    // profile. Otherwise the next push would write the restored profile under the previous id.
    GameClient::SetMainId(account->Id);
    GameClient::SetMainUsername(account->Code);
    GameClient::SetMainNo(account->Number);

    GameManager::Me->MainClientLoadFinished();
    GUIManager::GoBacK();
    Toast(Dic::restart_to_take_effect);
}

// An answer can come while the home widget does not exist, and then there is no sign to switch.
void ShowSupportSign(bool on) {
    if (GUIManager::Me && GUIManager::Me->WidgetHome) GUIManager::Me->WidgetHome->NewSupportMessage->SetActive(on);
}

void OnDeferredChanges(const Reply& reply) {
    const auto texts = reply ? ValueMap::TryFromJson(*reply) : std::nullopt;
    if (!texts) return;
    const std::string values = texts->Text("later_set", ""), increments = texts->Text("later_add", "");
    const std::string support = texts->Text("later_support", "");
    if (values.empty() && increments.empty() && support.empty()) return;

    GameClient& client = *GameManager::Client;
    client.UpdateMongoClient();
    // The check must come before `Add`, or an answer that arrives twice would add its increments
    // twice. It looks at `values` alone, and its verdict also holds for the increments and the
    // support message.
    if (DeferredChanges::AlreadyApplied(client.MongoClient, values)) return;
    DeferredChanges::Set(client, values);
    DeferredChanges::Add(client, increments);
    if (!support.empty()) {
        Settings::SetString("SupportAnswer", support);
        Settings::SetInt("SupportSent", 0);
        ShowSupportSign(true);
    }
    client.UpdateLocalClient();
    // The server's text decides which fields have changed, so no keys are named and the whole
    // profile is pushed.
    PacketManager::ClientUpdate();
}

}  // namespace

// The body is given as a function, so the profile is read when the body is built, not when the
// packet is queued.
void PacketManager::ClientNew(ReplyCallback callBack) {
    AddPacket({.Kind = "PUT", .Url = "client", .Callback = std::move(callBack), .JsonDic = [] {
                   return GameManager::Client->MongoClient.ToJson();
               }});
}

// Saves the profile, then queues a push of the named keys, or of everything if there are none.
// Unlike in `ClientNew`, the body is built at once, so changes made after this call need a push of
// their own.
void PacketManager::ClientUpdate(std::optional<std::string> extraInfo, ReplyCallback callBack, const Keys& keys) {
    GameManager::Client->SaveToPrefs();
    const std::string id = GameClient::MainId();
    // The id is captured because a restore can change `MainId` before the answer comes. The
    // caller's callback runs last and gets the reply as it came, even if it is "none" or absent.
    const auto answered = [id, callBack](const Reply& reply) {
        // A push that was queued before the server issued an id says nothing about that id.
        if (reply == Unknown && id == GameClient::MainId()) Settings::Delete(IdSetting);
        if (callBack) callBack(reply);
    };
    Packet packet =
        Packet::Put(PacketType::Offline, "client_id/" + id, PushBody(GameManager::Client->MongoClient, keys), answered);
    packet.ExtraInfo = std::move(extraInfo);
    AddPacket(std::move(packet));
}

void PacketManager::ClientChangeAvatar(int avatarNo) {
    GameManager::Client->avatar_no = avatarNo;
    GUIManager::UpdatePlayerAvatar();
    ClientUpdate({"avatar_no"});
}

void PacketManager::ClientChangeName(const std::string& newName) {
    // What is stored and pushed is the result of `Unmark`, which may differ from the argument.
    GameManager::Client->name = GUIManager::Unmark(newName);
    GUIManager::UpdatePlayerNameGUI();
    ClientUpdate({"name"});
}

void PacketManager::ClientLaterUpdate() {
    // The sign goes off before the request and comes back if the answer carries a support text.
    ShowSupportSign(false);
    AddPacket(Packet::Get(PacketType::Offline, "later/" + GameClient::MainId(), OnDeferredChanges));
}

void PacketManager::ClientRestore(int client_no, int password) {
    // If the number's invitation id were "AB" and the password 77, the code would be "AB-77".
    // `MainUsername` has the same form, so the player's own code is refused without asking the
    // server.
    const std::string code = Format("{0}-{1}", GameClient::ClientNoToInvID(client_no), password);
    if (code == GameClient::MainUsername()) {
        GUIManager::GoBacK();
        return Toast(Dic::inv_my_code);
    }
    const auto ask = [client_no, code] {
        AddPacket(Packet::Put(PacketType::Online, Format("client_restore/{0}/{1}", client_no, code), "{}",
                              OnRestoreAnswered));
    };
    // `ClientUpdate` deletes this setting when the server does not know the id. Without it there
    // is no copy to bring up to date, so the restore is asked for at once.
    if (!Settings::Has(IdSetting)) return ask();
    // The profile is about to be replaced, and the server's copy will be all that is left of it. So the server gets
    // all of it first, and the restore is not asked for until it has.
    ClientUpdate([ask](const Reply& pushed) {
        // If the push gets no reply, the restore is dropped here and the player has to ask for it
        // again.
        if (pushed) return ask();
        if (Me && Me->NoConnection) Me->NoConnection->Show();
    });
}
