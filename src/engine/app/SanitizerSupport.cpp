// Only in builds with AddressSanitizer.
#ifdef LANTERNFALL_SANITIZE

// The GL driver keeps some memory in its own globals. Were it unloaded at exit, all of that would be reported as
// leaked.
extern "C" int dlclose(void*) { return 0; }

// SDL never shuts its connection to the desktop bus down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
