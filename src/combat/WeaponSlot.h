#pragma once

/// What was fired, as the shot messages of the match channel number it.
enum class WeaponSlot { Gun = 1, Missile = 2, Salvo = 3, Flares = 4 };
