#pragma once

#include "ui/MenuWidget.h"

class Label;

/// A short message that goes away by itself. Its hide curve holds at 0 for as long as it stays up.
class WidgetToast : public MenuWidget {
public:
    Handle<Label> lblMainText;

    void Show(float delay, const std::string& serializedData) override;
};
