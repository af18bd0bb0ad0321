#pragma once

#include <string>
#include <vector>

// The three notations are described in assets/sounds/README.md.
void BakeEffects(const std::string& folder, const std::string& list);
void BakeRadio(const std::string& folder, const std::string& list);
/// The files are read as one score.
void BakeMusic(const std::string& output, const std::string& soundFont, const std::vector<std::string>& files);
