/*
 * Runs the same lifetime checks over a table of singleton classes: access before creation, a
 * second creation and a second destruction, each judged by the returned pointers and the captured
 * log. The table hides the class types behind function objects, so one loop serves them all.
 * Expected assertion lines include the line number of the declaration, looked up in the header at
 * run time. Each loop destroys what it creates, because the instances would otherwise live on into
 * later cases.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "Scene/SceneManager.h"
#include "ShellFixture.h"
#include "engine/core/Log.h"

using namespace Bramblewick;

namespace {

/// The line of the header that declares the class a singleton, read from the source tree.
int DeclarationLine(const std::string& header, const std::string& className)
{
    std::ifstream in(std::string(PONDLIGHT_SOURCE_DIR) + "/" + header);
    std::string text;
    // Counts from 1 as the compiler does. The singleton functions come from one macro, so their
    // assertions report the line where the macro is used.
    for (int line = 1; std::getline(in, text); ++line)
        if (text.find("BRAMBLEWICK_SINGLETON(" + className + ")") != std::string::npos)
            return line;
    // Also the result for a header that cannot be opened; the expected text then ends in "line -1"
    // and the check fails visibly.
    return -1;
}

struct SingletonCase {
    const char* name;
    const char* header;
    std::function<bool()> isCreated;
    std::function<void*()> create;
    std::function<void*()> instance;
    std::function<void()> destroy;
    // Frees an instance that a second creation has pushed out.
    std::function<void(void*)> deleteReplaced;
};

// The class name becomes both the text for log checks and the type behind each function. The last
// function casts back to the class before deleting, since a delete through void* would run no
// destructor.
#define SINGLETON_CASE(Class, header)                                                     \
    SingletonCase                                                                         \
    {                                                                                     \
#Class, header, [] { return Class::IsSingletonCreated(); },                             \
            []() -> void* { return Class::CreateSingleton(); },                                 \
            []() -> void* { return Class::Singleton(); }, [] { Class::DestroySingleton(); },    \
            [](void* replaced) { delete static_cast<Class*>(replaced); } \
    }

std::vector<SingletonCase> Cases()
{
    return {
        SINGLETON_CASE(MainCharacter, "Classes/GameLogic/CharacterLogic/MainCharacter.h"),
        SINGLETON_CASE(SaveGameLogic, "Classes/GameLogic/SaveGameLogic/SaveGameLogic.h"),
        SINGLETON_CASE(AdsLogic, "Classes/GameLogic/AdsLogic/AdsLogic.h"),
        SINGLETON_CASE(GameObjectManager, "Classes/GameObject/GameObjectManager/GameObjectManager.h"),
        SINGLETON_CASE(PhysicsLogic, "Classes/GameLogic/PhysicsLogic/PhysicsLogic.h"),
    };
}

class SingletonTest : public ShellFixture {};

} // namespace

TEST_F(SingletonTest, SingletonBeforeCreateLogsAndReturnsNull)
{
    for (const SingletonCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new capture for each class, so a message logged for the previous one cannot satisfy
        // the checks.
        engine::LogCapture log;
        EXPECT_EQ(c.instance(), nullptr);
        EXPECT_TRUE(log.contains(std::string("The ") + c.name + " singleton is not created"));
        const std::string assertion = std::string("file ") + c.header + ", function Singleton, line " +
                                      std::to_string(DeclarationLine(c.header, c.name));
        EXPECT_TRUE(log.contains(assertion)) << "expected an assertion line with: " << assertion;
    }
}

TEST_F(SingletonTest, SingletonBeforeTheSceneManagerExistsIsNull)
{
    engine::LogCapture log;
    EXPECT_EQ(SceneManager::Singleton(), nullptr);
    EXPECT_EQ(SaveGameLogic::Singleton(), nullptr);
    EXPECT_TRUE(log.contains("The SceneManager singleton is not created"));
    EXPECT_TRUE(log.contains("file Classes/Scene/SceneManager.h, function Singleton, line"));
}

TEST_F(SingletonTest, SecondCreateLogsAndReplacesTheInstance)
{
    for (const SingletonCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        void* first = c.create();
        // Opened after the first creation, so only the second one is recorded.
        engine::LogCapture log;
        void* second = c.create();
        // The first instance is replaced but not freed, so both are alive and their addresses must
        // differ.
        EXPECT_NE(second, first);
        EXPECT_EQ(c.instance(), second);
        EXPECT_TRUE(log.contains(std::string("The ") + c.name + " singleton is already created"));
        EXPECT_TRUE(log.contains(std::string("file ") + c.header + ", function CreateSingleton, line " +
                                 std::to_string(DeclarationLine(c.header, c.name))));
        c.destroy();
        // DestroySingleton reaches only the current instance; the replaced one belongs to nobody
        // and would leak without this.
        c.deleteReplaced(first);
    }
}

TEST_F(SingletonTest, SecondDestroyOnlyLogs)
{
    for (const SingletonCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        c.create();
        {
            // The inner block ends this capture before the next begins, which keeps the silent
            // first destruction apart from the logged second one.
            engine::LogCapture log;
            c.destroy();
            EXPECT_FALSE(c.isCreated());
            EXPECT_TRUE(log.lines().empty());
        }
        engine::LogCapture log;
        c.destroy();
        EXPECT_FALSE(c.isCreated());
        // Stops here on a wrong count, because the next line reads the first entry. A repeated
        // destruction logs a single message, without the assertion line that the other two misuses
        // add.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, std::string("The ") + c.name + " singleton was not created");
    }
}
