#pragma once

#include <string>

#include "platform/core/Component.h"

/// Fills the label of its object with the publisher's customer-service line, where the publisher offers one.
class kefu : public Component {
public:
    std::string PhoneNumber;

private:
    void OnStart() override;
};
