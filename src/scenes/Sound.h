#pragma once

class Object;

/// Gives `object` the music, the radio and the listener, and every button its click. It must outlive scene loads.
void BuildSound(Object& object);
