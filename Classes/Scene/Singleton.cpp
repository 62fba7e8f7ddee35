#include "Scene/Singleton.h"

#include <cstring>

#include <cstdio>

namespace Bramblewick {

namespace {

/// The header's path from the project's "Classes/" folder on, wherever the sources were compiled from.
const char* ProjectRelative(const char* path)
{
    const char* found = nullptr;
    for (const char* at = std::strstr(path, "Classes/"); at; at = std::strstr(at + 1, "Classes/"))
        found = at;
    return found ? found : path;
}

} // namespace

void ReportSingletonMisuse(SingletonMisuse misuse, const char* className, const char* headerPath,
                           const char* function, int line)
{
    switch (misuse) {
    case SingletonMisuse::AlreadyCreated:
        std::printf("The %s singleton is already created\n", className);
        break;
    case SingletonMisuse::NotCreated:
        std::printf("The %s singleton is not created\n", className);
        break;
    case SingletonMisuse::WasNotCreated:
        std::printf("The %s singleton was not created\n", className);
        return;
    }
    // Until the engine's log is in: the same line on the error stream.
    std::fprintf(stderr, "Assertion failed: file %s, function %s, line %d\n", ProjectRelative(headerPath), function, line);
}

} // namespace Bramblewick
