// bake-hangar DESCRIPTION OUTPUT: makes a mesh file, with its light baked in when the description has lamps.

#include <fstream>
#include <iostream>

#include "bake/hangar/Lighting.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: bake-hangar DESCRIPTION OUTPUT");
    std::ifstream text(argv[1]);
    Room room = Room::Read(text);
    if (!room.Lamps.empty()) BakeLight(room);
    for (const auto& [name, mesh] : room.Glowing) room.Lit[name].Append(mesh);
    return std::ofstream(argv[2], std::ios::binary) << EncodeMeshFile(room.Lit) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "bake-hangar: " << error.what() << '\n';
    return 1;
}
