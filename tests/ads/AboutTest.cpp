/*
 * Opens the about window against a local server and checks what it downloads, when its phone
 * number shows and which page is visible. The fixture loads the game data, points the game at the
 * server and registers three companies before the window is built. The tests then open the window
 * and, where downloads matter, run frames for the answers.
 */
#include "ads/AboutUI.h"
#include "ads/PublisherRig.h"
#include "net/ServerManager.h"
#include "platform/widgets/Label.h"
#include "scenes/ads/PublisherScreens.h"
#include "scenes/gui/GuiScene.h"
#include "support/FakeServer.h"
#include "support/GameData.h"

namespace {

class About : public PublisherRig {
protected:
    About() {
        LoadGameData();
        ServerManager::IPAddress = server.Address();
        AboutUI::FJManager::Companies[1] = {"North", "north"};
        AboutUI::FJManager::Companies[5] = {"Home", "home"};
        AboutUI::FJManager::Companies[12] = {"South", "south"};
        World::Build([&] {
            GuiScene gui(Object::Create("Interface"));
            gui.Manager.SetEnabled(false);
            AddPublisherScreens(gui);
            about = gui.Manager.About;
        });
    }

    // The names are joined without a gap, so two pages open at once give "aboutprivacy" and fail
    // the comparison.
    std::string OpenPages() const {
        return std::string(about->AboutPanel->IsActive() ? "about" : "") +
               (about->PrivacyPanel->IsActive() ? "privacy" : "") +
               (about->UserAgreementPanel->IsActive() ? "agreement" : "");
    }

    /// Has a privacy policy in every folder, which is its own path, and no user agreement.
    FakeServer server{[](const FakeServer::Request& request) {
        return request.Target.ends_with("/yszc.txt") ? FakeServer::Answer(request.Target)
                                                     : FakeServer::Answer("<h1>Not found</h1>", 404);
    }};
    Handle<AboutUI> about;
};

}  // namespace

TEST_F(About, TheCompanyChoosesTheFolderAndAFailedDownloadKeepsTheOwnText) {
    EXPECT_EQ(AboutUI::FJManager::GetName("Nobody"), AboutUI::CompanyName::Default);
    EXPECT_EQ(AboutUI::FJManager::GetName(""), AboutUI::CompanyName::Default);
    // The value is one above the index: South is registered at 12.
    EXPECT_EQ(static_cast<int>(AboutUI::FJManager::GetName("Deep South Ltd")), 13);

    // Both names occur, and the lower index wins over the earlier place in the text: North is 1,
    // South 12.
    Send("South and North Ltd", "GetCompanyName");
    const std::string ownText = about->xy->Text;
    about->Open();
    RunFrames();
    about->GoBack();  // before the answers
    RunFrames(2);
    EXPECT_EQ(about->companyName->Text, "Publisher: South and North Ltd");
    EXPECT_EQ(about->zc->Text, "/apk/raw/north/yszc.txt");
    EXPECT_EQ(about->xy->Text, ownText);

    about->Open();
    RunFrames(2);
    // Still the two requests of the first opening: neither the finished download nor the failed
    // one is repeated.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(About, WithoutACompanyNothingIsFetchedAndThePhoneFollowsItsPoint) {
    sdk.Points["100"].State = "3";
    about->Open();
    RunFrames(2);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(about->telPhone->IsActive());
    EXPECT_TRUE(about->GetObject().Find("Service Line")->Get<Label>()->Text.starts_with("Customer service"));

    // The point is read on opening, so the window is closed and opened again.
    about->GoBack();
    sdk.Points["100"].State = "1";
    about->Open();
    EXPECT_TRUE(about->telPhone->IsActive());
}

TEST_F(About, OnePageShowsAtATime) {
    about->Open();
    about->SetPrivacyPanel();
    EXPECT_EQ(OpenPages(), "privacy");
    about->SetUserAgreementPanel();
    EXPECT_EQ(OpenPages(), "agreement");
    // A second call for the page already open leads back to the about page.
    about->SetUserAgreementPanel();
    EXPECT_EQ(OpenPages(), "about");
    about->SetAboutPanel();
    EXPECT_EQ(OpenPages(), "");
}
