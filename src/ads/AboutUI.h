#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"

class Label;
class Widget;

/// The panel with the about page, the privacy policy and the user agreement. The two legal texts are downloaded when
/// it first opens, from the folder of the company that the publisher's SDK has named.
class AboutUI : public Component {
public:
    /// A publisher's code, from 1 to `FJManager::CompanyCount`.
    enum class CompanyName { None = 0, Default = 6 };

    /// The publishers that the game knows.
    struct FJManager {
        struct Company {
            std::string Name;    ///< or a distinctive part of it; empty for a code that is not in use
            std::string Folder;  ///< of its texts on the download server
        };
        static constexpr int CompanyCount = 13;
        /// In the order of their codes.
        static std::array<Company, CompanyCount> Companies;

        /// The code of the first company whose name is part of the text, or the default one.
        static CompanyName GetName(const std::string& companyName);
    };

    CompanyName company = CompanyName::None;
    Handle<Label> companyName;
    Handle<Label> xy;  ///< the user agreement
    Handle<Label> zc;  ///< the privacy policy
    Handle<Widget> _xyRect, _zcRect;
    Handle<Object> telPhone;  ///< may be missing
    Handle<Object> AboutPanel, PrivacyPanel, UserAgreementPanel;

    /// Switches the panel on, at the about page.
    void Open();
    /// From a legal text to the about page, and from there out of the panel.
    void GoBack();

    // Each button toggles its page.
    void SetAboutPanel();
    void SetPrivacyPanel() { ToggleLegalPage(*PrivacyPanel, *UserAgreementPanel); }
    void SetUserAgreementPanel() { ToggleLegalPage(*UserAgreementPanel, *PrivacyPanel); }

    /// Makes the two rectangles as tall as their texts.
    void ChangeSize();

private:
    void OnEnable() override;
    void OnStart() override;

    void Load(const std::string& path, const std::string& folderName);
    void GetPhotos(const std::string& path, const std::string& fileName);
    void ToggleLegalPage(Object& page, Object& otherPage);
};
