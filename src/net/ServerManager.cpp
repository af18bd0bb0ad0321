/*
 * Takes the game from waking to running. One sequence settles the server's address, pings the
 * server, fetches the common database and ends in `LoadCommonDB`, which switches the game on. The
 * address must be settled before the ping, because request addresses are built from `IPAddress`. A
 * second sequence fetches the dictionary and stores it without holding up the first.
 */
#include "net/ServerManager.h"

#include "data/Cipher.h"
#include "data/CommonDB.h"
#include "data/GameClient.h"
#include "data/GameDic.h"
#include "game/GameManager.h"
#include "net/PacketManager.h"
#include "net/StartupData.h"
#include "net/TarvikDebug.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"
#include "platform/services/Settings.h"
#include "platform/widgets/Label.h"

namespace {

constexpr const char* AddressSetting = "IPAdress";
constexpr const char* DatabaseName = "CommonDB.info";
constexpr float CameraLingers = 0.1f;

// Takes the address still encrypted, in the form in which `HostIn` reads it back.
void StoreAddress(const std::string& cipherText) {
    Settings::SetString(AddressSetting, cipherText);
    Settings::Save();
}

}  // namespace

void ServerManager::OnWake() {
    // Set first, because the callbacks of the ping and the download reach this object through
    // `Me`.
    Me = this;
    if (lblUserId) lblUserId->Text = GameClient::MainId();
    GM->Init();
    StartSequence(RefreshIPAdress());
    StartSequence(RefreshDicFile());
    if (LoaderCamera) LoaderCamera->SetEnabled(true);
    if (UI) UI->SetActive(true);
}

Sequence ServerManager::RefreshIPAdress() {
    const auto page = Http::Send({Format("http://{0}/games/{1}.php", Website, ProjectName), RequestTimeOut});
    while (!page->IsDone) co_await NextFrame();
    // A page that fails or names no host is ignored, and the address stored earlier stays in
    // force.
    if (const auto host = page->Response.Ok() ? HostIn(page->Response.Body) : std::nullopt) {
        StoreAddress(page->Response.Body);
        TarvikDebug::Log("IP Adress Changed: " + *host);
    }
    co_await NextFrame();

    // A readable stored address wins over the configured `IPAddress`. If there is none, the
    // configured one is stored in its place.
    if (const auto host = Settings::Has(AddressSetting) ? HostIn(Settings::GetString(AddressSetting)) : std::nullopt)
        IPAddress = *host;
    else
        StoreAddress(Cipher::Encrypt(IPAddress));

    // Gives the first run a local copy from the packaged text, so there is something to load
    // without a server.
    if (!Files::Exists(CommonDB::LocalPath())) {
        TarvikDebug::Log("Writing CommonDB for the first time");
        Files::Write(CommonDB::LocalPath(), Cipher::Encrypt(CommonDBInfo));
    }
    TarvikDebug::Log(Format("CommonDB Remote file: {0}", DatabaseName));
    // With no answer to the ping, the download is skipped and the local copy is used.
    PacketManager::Ping([](bool answered) {
        if (answered)
            PacketManager::GetCommonDB(DatabaseName, [](const Reply& text) { Me->LoadCommonDB(text); });
        else
            Me->LoadCommonDB(std::nullopt);
    });
}

Sequence ServerManager::RefreshDicFile() {
    if (!GameDic::Lang) co_return;
    const std::string_view language = NameOf(GameDic::Lang->EnumLang);
    const auto download = Http::Send({AddressOf(Format("files/Dic{0}.txt", language)), RequestTimeOut});
    while (!download->IsDone) co_await NextFrame();

    const HttpResponse& response = download->Response;
    // The file is replaced only by a text that parses as a dictionary, so an error page sent with
    // a good status cannot overwrite a working one.
    if (!response.Ok())
        TarvikDebug::LogError(response.Error);
    else if (!GameLang::IsDictionary(response.Body))
        TarvikDebug::LogError("The downloaded dictionary does not parse");
    else
        Files::Write(Format(CommonDB::LocalDicPath(), language), response.Body);
}

void ServerManager::LoadCommonDB(const std::optional<std::string>& strDatabase) {
    if (UI) UI->SetActive(false);
    try {
        // Parsing comes before writing: a downloaded text that throws does not reach the local
        // copy.
        if (strDatabase) CommonDB::LoadInfo(*strDatabase);
        const std::string text = strDatabase ? *strDatabase : LoadLocalDatabase(CommonDBInfo);
        Files::Write(CommonDB::LocalPath(), Cipher::Encrypt(text));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return;
    }
    TarvikDebug::Log("DB Load Info Done");
    GM->EnableMainGameObjects();
    // The loader's camera outlasts the switch-on a little, so there is still a camera while the
    // game objects come up.
    CallLater(CameraLingers, [this] { DisableCamera(); });
}

void ServerManager::DisableCamera() {
    if (LoaderCamera) LoaderCamera->SetEnabled(false);
}
