#pragma once

#include "ads/VeltaCallSDK.h"

/// Offers the publisher its icon ad when the object first appears.
class AD_IconManager : public Component {
public:
    bool InHangar = false;

private:
    void OnStart() override { VeltaCallSDK::RequestIfOn(InHangar ? ADsID::Out_Icon : ADsID::In_Icon); }
};
