#pragma once

#include <optional>

namespace vesk {

/// A library loaded when it is first used rather than with the program stays, with every library that it needs, off
/// the way to the first frame. Null if the library is missing; it stays loaded to the end.
void* OpenSharedLibrary(const char* file);
/// Null if the library has no such function.
void* FindInSharedLibrary(void* library, const char* name);

/// The struct `Type` of pointers to the functions of a library, one for each `F(prefix, name)` of `LIST`, and its
/// `Load`, which gives nothing if the library or one of the functions is missing:
///
///     #define VESK_ZIP_FUNCTIONS(F) F(zip_, close) F(zip_, discard)
///     VESK_SHARED_LIBRARY(Library, VESK_ZIP_FUNCTIONS)
///     const std::optional<Library> zip = Library::Load("libzip.so.4");
#define VESK_SHARED_LIBRARY_POINTER(prefix, name) decltype(&prefix##name) name = nullptr;
#define VESK_SHARED_LIBRARY_FIND(prefix, name)                                                                        \
    functions.name = reinterpret_cast<decltype(functions.name)>(::vesk::FindInSharedLibrary(library, #prefix #name)); \
    found = found && functions.name;
#define VESK_SHARED_LIBRARY(Type, LIST)                      \
    struct Type {                                            \
        LIST(VESK_SHARED_LIBRARY_POINTER)                    \
        static std::optional<Type> Load(const char* file) {  \
            void* library = ::vesk::OpenSharedLibrary(file); \
            if (!library) return std::nullopt;               \
            Type functions;                                  \
            bool found = true;                               \
            LIST(VESK_SHARED_LIBRARY_FIND)                   \
            if (!found) return std::nullopt;                 \
            return functions;                                \
        }                                                    \
    }

}  // namespace vesk
