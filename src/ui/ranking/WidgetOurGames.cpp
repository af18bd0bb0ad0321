/*
 * Shows one game at a time from CommonDB::OurGames, and turns through them in a circle. Each
 * change of page runs UpdateGUIInfo, which fills the labels at once and starts LoadTexture for the
 * banner. That sequence tries the cached file first and the server second, and shownPath_ tells it
 * whether its banner is still the one wanted.
 */
#include "ui/ranking/WidgetOurGames.h"

#include "data/CommonDB.h"
#include "net/ServerManager.h"
#include "net/TarvikAnalytics.h"
#include "net/TarvikDebug.h"
#include "platform/core/Text.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/common/GUIWaiting.h"

namespace {

/// Banners are kept as JPEG, whatever the server has sent.
std::string AsJpeg(const std::string& bytes) {
    // Only the PNG signature leads to a conversion. Other bytes, and a PNG that fails to decode,
    // pass through unchanged and are left for Decode to judge.
    const auto png = bytes.starts_with("\x89PNG") ? Image::Decode(bytes) : std::nullopt;
    return png ? png->EncodeJpeg() : bytes;
}

TexturePtr Decode(const std::string& jpeg) {
    auto image = CompactImage::DecodeJpeg(jpeg);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

}  // namespace

bool WidgetOurGames::IsBannerPath(const std::string& path) {
    // The parameter is unsigned because std::isalnum is undefined for negative values. "ads/a.jpg"
    // passes, while "/a.jpg", "../a.jpg" and "a.dat" do not.
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '/'; };
    return std::ranges::all_of(path, plain) && path.ends_with(".jpg") && !path.starts_with('/') &&
           path.find("..") == std::string::npos;
}

void WidgetOurGames::UpdateGUIInfo() {
    const int count = static_cast<int>(CommonDB::OurGames.size());
    wdgGame->SetActive(count > 0);
    wdgNoGames->SetActive(count == 0);
    if (count == 0) return;

    // The list may have become shorter since the last call: with 3 games left, an index of 5
    // becomes 2.
    ItemIndex = std::clamp(ItemIndex, 0, count - 1);
    const auto& game = CommonDB::OurGames[ItemIndex];
    lblName->Text = game.Name;
    lblPage->Text = Format("{0} / {1}", ItemIndex + 1, count);
    lblPrize->Text = Format("+{0:N0}", game.Prize);
    const bool installed = TarvikAnalytics::GetTag(game.Bundle, 0) != 0;
    // A game without a prize shows neither the button nor the installed sign.
    btnInstallPrize->SetActive(game.Prize > 0 && !installed);
    objInstalled->SetActive(game.Prize > 0 && installed);
    StartSequence(LoadTexture(game.ImagePath));
}

void WidgetOurGames::Turn(int step) {
    const int count = static_cast<int>(CommonDB::OurGames.size());
    // Adding count keeps the sum from going negative on a step back: with 4 games, index 0 and
    // step -1 give 3.
    if (count > 0) ItemIndex = (ItemIndex + count + step) % count;
    UpdateGUIInfo();
}

// The path is taken by value because the sequence goes on after the caller has returned; a
// reference could dangle after a co_await.
Sequence WidgetOurGames::LoadTexture(std::string image_path) {
    shownPath_ = image_path;
    texMain->Picture = texBlack;
    waiting->SetActive(true);

    const std::string cache = ReplaceAll(image_path, ".jpg", ".dat");
    TexturePtr banner;
    if (!IsBannerPath(image_path)) {
        TarvikDebug::LogError("Not the name of a banner: " + image_path);
    } else if ((banner = Decode(Files::Read(cache).value_or("")))) {
        TarvikDebug::Log("Texture Exists: " + image_path);
    } else {
        const auto call = Http::Get(Format("http://{0}/api/{1}/files/{2}?p={3}", ServerManager::IPAddress,
                                           ServerManager::ProjectName, image_path, ServerManager::PortNo));
        while (!call->IsDone) co_await NextFrame();
        std::string jpeg = call->Response.Ok() ? AsJpeg(call->Response.Body) : "";
        if ((banner = Decode(jpeg))) {
            TarvikDebug::Log("Texture Downloaded: " + image_path);
            // Written only once the bytes have decoded, so a broken reply is not cached. A cached
            // file that no longer decodes is downloaded again and overwritten here.
            Files::Write(cache, std::move(jpeg));
        }
    }

    // The player may have turned to another game meanwhile.
    if (image_path != shownPath_) co_return;
    // Without a banner texBlack stays in place, and the waiting sign goes off all the same.
    if (banner) texMain->Picture = banner;
    waiting->SetActive(false);
}
