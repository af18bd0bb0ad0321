/*
 * Shows the company's name and its two legal texts, and switches between the front page and those
 * texts. `OnStart` matches the company to a folder and requests both files; each answer fills its
 * label and resizes the text areas. The switches of the panels are the only record of which page
 * is open.
 */
#include "ads/AboutUI.h"

#include "ads/VeltaCallSDK.h"
#include "data/GameDic.h"
#include "net/ServerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Http.h"
#include "platform/widgets/Label.h"

namespace {

constexpr char AgreementFile[] = "yhxy", PrivacyFile[] = "yszc";
constexpr float TextMargin = 20;

void FitToText(Widget& rect, Label& label) { rect.SetSize({rect.Size().x, label.Arranged().Size.y + TextMargin}); }

}  // namespace

std::array<AboutUI::FJManager::Company, AboutUI::FJManager::CompanyCount> AboutUI::FJManager::Companies;

// The first entry whose name occurs anywhere in `companyName` wins, so the order of `Companies`
// matters. Empty entries are skipped because an empty string is found in every text. The result is
// the index plus one: entry 2 gives 3, and `OnStart` subtracts the one again.
AboutUI::CompanyName AboutUI::FJManager::GetName(const std::string& companyName) {
    for (int i = 0; i < CompanyCount; ++i) {
        const std::string& name = Companies[i].Name;
        if (!name.empty() && companyName.find(name) != std::string::npos) return static_cast<CompanyName>(i + 1);
    }
    return CompanyName::Default;
}

void AboutUI::OnEnable() {
    const auto& name = VeltaCallSDK::Instance->companyName;
    // A missing name also differs from "", so the line is then written with nothing after the
    // colon.
    if (name != "") companyName->Text = Format(GameDic::db("公司名称：{0}"), name.value_or(""));
    const bool hasPhone = VeltaCallSDK::StateOf(ADsID::kefu) == "1";
    if (telPhone) telPhone->SetActive(hasPhone);
}

void AboutUI::OnStart() {
    const auto& name = VeltaCallSDK::Instance->companyName;
    if (!name) return;
    company = FJManager::GetName(*name);
    Load("http://" + ServerManager::IPAddress + "/apk/raw/",
         FJManager::Companies[static_cast<int>(company) - 1].Folder);
}

void AboutUI::Load(const std::string& path, const std::string& folderName) {
    GetPhotos(path + folderName, AgreementFile);
    GetPhotos(path + folderName, PrivacyFile);
}

// Not a sequence, which would end if the panel were closed before the answer: the texts are asked for only once.
void AboutUI::GetPhotos(const std::string& path, const std::string& fileName) {
    const std::string address = path + "/" + fileName + ".txt";
    Log::Info("info==" + address);
    // The handle tells whether the panel still exists when the answer comes. A failed request
    // leaves the label's text as it was.
    Http::Get(address,
              [self = Handle(this), label = fileName == AgreementFile ? xy : zc](const HttpResponse& response) {
                  if (!self || !response.Ok()) return;
                  label->Text = response.Body;
                  self->ChangeSize();
              });
}

// Runs after either text arrives, in whichever order, and measures both again.
void AboutUI::ChangeSize() {
    FitToText(*_xyRect, *xy);
    FitToText(*_zcRect, *zc);
}

void AboutUI::Open() {
    SetActive(true);
    if (!AboutPanel->IsSwitchedOn()) SetAboutPanel();
}

void AboutUI::GoBack() {
    // Read before `SetAboutPanel` flips the switch. From a legal page this returns to the front
    // page; from the front page it closes the whole panel.
    const bool leaving = AboutPanel->IsSwitchedOn();
    SetAboutPanel();
    if (leaving) SetActive(false);
}

void AboutUI::SetAboutPanel() {
    AboutPanel->SetActive(!AboutPanel->IsSwitchedOn());
    PrivacyPanel->SetActive(false);
    UserAgreementPanel->SetActive(false);
}

// A second press on the same page closes it and brings the front page back.
void AboutUI::ToggleLegalPage(Object& page, Object& otherPage) {
    const bool wasOn = page.IsSwitchedOn();
    page.SetActive(!wasOn);
    AboutPanel->SetActive(wasOn);
    otherPage.SetActive(false);
}
