#pragma once

#include "ui/MenuWidget.h"

class TextInput;

/// A popup into which a code is typed. It opens with an empty field.
class CodeEntry : public MenuWidget {
public:
    Handle<TextInput> lblInput;

    void SetData(const std::string& serializedData) override;

protected:
    /// In lower case, without line breaks or surrounding spaces.
    std::string TypedCode() const;
};
