#include "foundation/files/shared_library.h"

#include <dlfcn.h>

namespace vesk {

void* OpenSharedLibrary(const char* file) {
    // Kept for the rest of the run: the functions found in it are used until the end.
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

void* FindInSharedLibrary(void* library, const char* name) {
    return dlsym(library, name);
}

}  // namespace vesk
