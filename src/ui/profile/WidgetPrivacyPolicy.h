#pragma once

#include "ui/MenuWidget.h"

/// Asks for consent to personalised ads. With the data "spinWheel" either answer leads on to the wheel.
class WidgetPrivacyPolicy : public MenuWidget {
public:
    Handle<Object> objFirstPage, objSecondPage;

    void SetData(const std::string& serializedData) override;
    void btnMoreInfo_Clicked() { ShowDetails(true); }
    void btnBack_Clicked() { ShowDetails(false); }
    void btnFullPrivacyPolicy_Clicked();
    void btnAccept_Clicked() { Answer(true); }
    void btnDecline_Clicked() { Answer(false); }

private:
    void ShowDetails(bool shown);
    void Answer(bool consent);
};
