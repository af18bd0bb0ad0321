#pragma once

#include <string>
#include <vector>

#include "data/StaticClass.h"
#include "platform/core/Assets.h"
#include "platform/core/Text.h"
#include "platform/services/Files.h"

/// The small tools of the publisher's kit.
struct Utils {
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        StaticClass::Shuffle(list);
    }

    /// The packaged text of that name, less its ".xml".
    static std::string LoadConfig(const std::string& name) { return Assets::Read(ReplaceAll(name, ".xml", "")); }
    static std::string getDataPath() { return Files::DataFolder(); }
};
