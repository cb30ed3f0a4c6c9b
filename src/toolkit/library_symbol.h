#pragma once

#include <dlfcn.h>

namespace tallerion {

// A function of a library opened with dlopen, looked up into the pointer typed for it; whether
// the library has it.
template <class F>
bool FindSymbol(void* library, const char* name, F& to) {
  to = reinterpret_cast<F>(dlsym(library, name));
  return to != nullptr;
}

}  // namespace tallerion
