#pragma once

// The one singleton pattern of the game. A singleton class writes BRAMBLEWICK_SINGLETON(ClassName) in its own
// header, at the top of its class body; misuse is logged with the header's path and the line of that
// declaration, and the program goes on.

namespace Bramblewick {

enum class SingletonMisuse {
    AlreadyCreated, ///< "The %s singleton is already created" and an assertion line
    NotCreated,     ///< "The %s singleton is not created" and an assertion line
    WasNotCreated,  ///< "The %s singleton was not created" only
};

/// Logs the misuse with the class name, then (except for WasNotCreated) the engine-style assertion line
/// naming the declaration's header (from "Classes/" on), the singleton operation and the declaration's line.
void ReportSingletonMisuse(SingletonMisuse misuse, const char* className, const char* headerPath, const char* function,
                           int line);

} // namespace Bramblewick

#define BRAMBLEWICK_SINGLETON(ClassName)                                                                               \
public:                                                                                                                \
    /** Creates the instance (a second call logs the misuse and replaces the first instance). */                       \
    static ClassName* CreateSingleton()                                                                                \
    {                                                                                                                  \
        if (ms_singletonInstance)                                                                                      \
            ::Bramblewick::ReportSingletonMisuse(::Bramblewick::SingletonMisuse::AlreadyCreated, #ClassName, __FILE__, \
                                                 "CreateSingleton", __LINE__);                                         \
        ms_singletonInstance = new ClassName();                                                                        \
        return ms_singletonInstance;                                                                                   \
    }                                                                                                                  \
    /** The instance, or null (logged) before CreateSingleton. */                                                      \
    static ClassName* Singleton()                                                                                      \
    {                                                                                                                  \
        if (!ms_singletonInstance)                                                                                     \
            ::Bramblewick::ReportSingletonMisuse(::Bramblewick::SingletonMisuse::NotCreated, #ClassName, __FILE__,     \
                                                 "Singleton", __LINE__);                                               \
        return ms_singletonInstance;                                                                                   \
    }                                                                                                                  \
    /** Deletes the instance; without one it only logs. */                                                             \
    static void DestroySingleton()                                                                                     \
    {                                                                                                                  \
        if (!ms_singletonInstance) {                                                                                   \
            ::Bramblewick::ReportSingletonMisuse(::Bramblewick::SingletonMisuse::WasNotCreated, #ClassName, __FILE__,  \
                                                 "DestroySingleton", __LINE__);                                        \
            return;                                                                                                    \
        }                                                                                                              \
        delete ms_singletonInstance;                                                                                   \
        ms_singletonInstance = nullptr;                                                                                \
    }                                                                                                                  \
    static bool IsSingletonCreated()                                                                                   \
    {                                                                                                                  \
        return ms_singletonInstance != nullptr;                                                                        \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    static inline ClassName* ms_singletonInstance = nullptr
