// The graphics driver never frees some of its memory. These keep the leak checker to what is ours.
#ifdef __SANITIZE_ADDRESS__

/// The driver stays loaded, so that what it holds stays reachable and its functions keep their names.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\n";
}

#endif
