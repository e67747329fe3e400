// Only in builds with AddressSanitizer.
#ifdef LANTERNFALL_SANITIZE

// The GL driver keeps some memory in its own globals. Were it unloaded at exit, all of that would be reported as
// leaked.
extern "C" int dlclose(void*) { return 0; }

#endif
