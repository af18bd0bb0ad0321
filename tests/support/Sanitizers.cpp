/// Mesa's driver is unloaded with the graphics context and leaves a few kilobytes behind. By then its frames belong
/// to no module, which is never true of the game's own.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }
