#include <iostream>

#include "Bake.h"

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "effects")
        BakeEffects(args[1], args[2]);
    else if (args.size() == 3 && args[0] == "radio")
        BakeRadio(args[1], args[2]);
    else if (args.size() > 3 && args[0] == "music")
        BakeMusic(args[1], args[2], {args.begin() + 3, args.end()});
    else
        throw std::runtime_error("usage: bake-sound effects|radio FOLDER LIST, or music OUTPUT SOUNDFONT SCORE...");
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
