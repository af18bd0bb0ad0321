#ifdef __SANITIZE_ADDRESS__
/// Libraries stay loaded under the leak check. Otherwise what Mesa's driver keeps in its globals would count as
/// leaked once the graphics context has gone and taken the driver with it.
extern "C" int dlclose(void*) { return 0; }

/// The sanitizer guesses where a loaded library's thread-local block ends. Now and then it guesses wrongly for Mesa's,
/// and its leak check crashes. It finds those blocks without the guess too.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
