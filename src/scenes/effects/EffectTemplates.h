#pragma once

class Object;

/// Gives `object` the effect factory with its eight templates.
void BuildSpecialEffects(Object& object);
