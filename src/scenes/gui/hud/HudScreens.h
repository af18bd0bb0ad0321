#pragma once

class GuiScene;
class MissionManager;
class PacketManager;

/// Adds the in-flight screen, the reader of free touches and the no-connection sign, and hands the two managers and
/// the flight input the parts that they drive.
void AddHudScreens(GuiScene& gui, MissionManager& mission, PacketManager& requests);
