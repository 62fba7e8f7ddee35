/*
 * Logs the wrong use of a singleton: a message with the class name and, unless there was nothing
 * to destroy, an assertion line with a shortened header path. It returns normally, so the caller
 * carries on.
 */
#include "Scene/Singleton.h"

#include <cstring>

#include "engine/core/Log.h"

namespace Bramblewick {

namespace {

/// The header's path from the project's "Classes/" folder on, wherever the sources were compiled from.
const char* ProjectRelative(const char* path)
{
    const char* found = nullptr;
    // The last match wins: "Classes/old/Classes/Scene/A.h" gives "Classes/Scene/A.h". A path
    // without the folder is returned whole.
    for (const char* at = std::strstr(path, "Classes/"); at; at = std::strstr(at + 1, "Classes/"))
        found = at;
    return found ? found : path;
}

} // namespace

void ReportSingletonMisuse(SingletonMisuse misuse, const char* className, const char* headerPath, const char* function,
                           int line)
{
    switch (misuse) {
    case SingletonMisuse::AlreadyCreated:
        engine::log("The %s singleton is already created", className);
        break;
    case SingletonMisuse::NotCreated:
        engine::log("The %s singleton is not created", className);
        break;
    case SingletonMisuse::WasNotCreated:
        engine::log("The %s singleton was not created", className);
        return;
    }
    engine::logAssertionLine(ProjectRelative(headerPath), function, line);
}

} // namespace Bramblewick
