#ifdef __SANITIZE_ADDRESS__
/// Libraries stay loaded under the leak check. Otherwise what Mesa's driver keeps in its globals would count as
/// leaked once the graphics context has gone and taken the driver with it.
extern "C" int dlclose(void*) { return 0; }
#endif
