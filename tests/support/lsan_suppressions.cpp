// Linked into the test binary only in sanitizer builds. Pango keeps fontconfig's configuration and
// font caches for the whole process and fontconfig never frees them at exit, so LeakSanitizer
// would fail every run that lays out text. Our own allocations stay checked.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
