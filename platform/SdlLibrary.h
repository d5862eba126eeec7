#pragma once

#include <SDL.h>

#include <dlfcn.h>

// What every part that loads SDL 2 on demand, rather than linking it, needs
// of it: the library's name, the look-up of its calls, and a log output
// that drops SDL's messages about missing hardware.
namespace SdlLibrary {

// The name every SDL 2 release installs its library under.
constexpr const char* FILE_NAME = "libSDL2-2.0.so.0";

// Looks name up in library, as a pointer of the type into has; false where
// the library has no such call.
template <typename Function> bool Resolve(void* library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(::dlsym(library, name));
    return into != nullptr;
}

inline void SDLCALL IgnoreMessage(void*, int, SDL_LogPriority, const char*) {}

} // namespace SdlLibrary
