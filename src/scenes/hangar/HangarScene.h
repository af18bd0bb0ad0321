#pragma once

/// Registers the scene "Hangar".
void RegisterHangar();
