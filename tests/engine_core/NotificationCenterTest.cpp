/*
 * Checks the notification center, which calls the handlers registered under a name as soon as that
 * name is posted. The tests journal or count the calls to pin down their order, the limit of one
 * registration per target and name, and the effect of adding, removing or posting from inside a
 * handler. A registration is identified by the target's address together with the name, so some
 * tests use plain ints as targets just for their addresses.
 */
#include "EngineTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class Observer : public Ref {
public:
    Observer(std::string name, std::vector<std::string>* journal) : m_name(std::move(name)), m_journal(journal) {}
    void onPing(Ref* object)
    {
        m_journal->push_back(m_name);
        // Kept for comparison only; the object is not retained.
        lastObject = object;
    }
    std::string m_name;
    std::vector<std::string>* m_journal;
    Ref* lastObject = nullptr;
};

} // namespace

class Notifications : public enginetest::EngineTest {
protected:
    NotificationCenter* center() { return NotificationCenter::getInstance(); }
    std::vector<std::string> journal;
};

TEST_F(Notifications, HandlersRunAtOnceInOrderOfRegistrationWithTheObject)
{
    Observer a("a", &journal), b("b", &journal), c("c", &journal);
    // b is registered before a, so the expected result shows the order of registration and not
    // that of the names or declarations.
    center()->addObserver(&b, callfuncO_selector(Observer::onPing), "Ping");
    center()->addObserver(&a, callfuncO_selector(Observer::onPing), "Ping");
    center()->addObserver(&c, callfuncO_selector(Observer::onPing), "Other");
    Observer payload("payload", &journal);
    center()->postNotification("Ping", &payload);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(a.lastObject, &payload);
    center()->postNotification("Ping");
    EXPECT_EQ(a.lastObject, nullptr) << "no object means null";
}

TEST_F(Notifications, OneRegistrationPerTargetAndName)
{
    Observer a("a", &journal);
    EXPECT_TRUE(center()->addObserver(&a, callfuncO_selector(Observer::onPing), "Ping"));
    EXPECT_FALSE(center()->addObserver(&a, callfuncO_selector(Observer::onPing), "Ping"));
    // A different handler does not help: the target and the name alone decide, and the first
    // handler stays in place.
    EXPECT_FALSE(center()->addObserver(
        &a, [&](Ref*) { journal.push_back("lambda"); }, "Ping"));
    // The same target under another name is a separate registration.
    EXPECT_TRUE(center()->addObserver(&a, callfuncO_selector(Observer::onPing), "Pong"));
    center()->postNotification("Ping");
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(Notifications, RemovalDuringAPostIsSafeAndFinal)
{
    // The second observer removes itself and the third; the third is not called in this post.
    int first = 0, second = 0, third = 0;
    // Only the addresses matter, as targets; the values are never read.
    int t1, t2, t3;
    center()->addObserver(
        &t1, [&](Ref*) { ++first; }, "N");
    center()->addObserver(
        &t2,
        [&](Ref*) {
            ++second;
            // The handler drops its own registration and then goes on using its captures, so the
            // center has to keep the callable alive until it returns.
            center()->removeObserver(&t2, "N");
            center()->removeAllObservers(&t3);
        },
        "N");
    center()->addObserver(
        &t3, [&](Ref*) { ++third; }, "N");
    center()->postNotification("N");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The third handler was registered when the post began, yet a removal takes effect at once,
    // even for a post already under way.
    EXPECT_EQ(third, 0);
    center()->postNotification("N");
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(center()->isObserved(&t2, "N"));
}

TEST_F(Notifications, AnObserverAddedDuringAPostWaitsForTheNextOne)
{
    int t1, t2;
    int late = 0;
    center()->addObserver(
        &t1,
        [&](Ref*) {
            // The second post runs this again, but by then t2 is registered and the repeat is
            // refused, so late ends at 1.
            center()->addObserver(
                &t2, [&](Ref*) { ++late; }, "N");
        },
        "N");
    center()->postNotification("N");
    EXPECT_EQ(late, 0);
    center()->postNotification("N");
    EXPECT_EQ(late, 1);
}

TEST_F(Notifications, NestedPostsDeliverSynchronously)
{
    int t1, t2, t3;
    center()->addObserver(
        &t1,
        [&](Ref*) {
            journal.push_back("outer");
            // Returns only after the inner handlers have run, so "inner" falls between the two
            // outer entries, and the remaining outer handler follows after that.
            center()->postNotification("Inner");
            journal.push_back("outer done");
        },
        "Outer");
    center()->addObserver(
        &t2, [&](Ref*) { journal.push_back("inner"); }, "Inner");
    center()->addObserver(
        &t3, [&](Ref*) { journal.push_back("outer 2"); }, "Outer");
    center()->postNotification("Outer");
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner", "outer done", "outer 2"}));
}

TEST_F(Notifications, RemoveAllObserversOfATarget)
{
    Observer a("a", &journal);
    center()->addObserver(&a, callfuncO_selector(Observer::onPing), "One");
    center()->addObserver(&a, callfuncO_selector(Observer::onPing), "Two");
    // The result is the number of registrations removed, here one for each name.
    EXPECT_EQ(center()->removeAllObservers(&a), 2);
    center()->removeObserver(&a, "One"); // never fails
    center()->postNotification("One");
    center()->postNotification("Two");
    EXPECT_TRUE(journal.empty());
}

TEST_F(Notifications, ATargetWithRefAsSecondBaseIsFoundByAnyOfItsPointers)
{
    struct Listener {
        virtual ~Listener() = default;
        int x = 0;
    };
    // Ref is not the first base, so converting a Controller pointer to a Ref pointer normally
    // shifts the address. Registering, querying and removing must still agree on the target,
    // whichever form the pointer takes.
    struct Controller : Listener, Ref {
        int pings = 0;
    };
    Controller c;
    center()->addObserver(
        &c, [&c](Ref*) { ++c.pings; }, "Ping");
    center()->addObserver(
        &c, [&c](Ref*) { ++c.pings; }, "Pong");
    center()->postNotification("Ping");
    center()->postNotification("Pong");
    EXPECT_EQ(c.pings, 2);
    EXPECT_TRUE(center()->isObserved(&c, "Ping"));
    center()->removeObserver(&c, "Ping");
    // Only "Pong" is left to remove, since "Ping" went with the call before.
    EXPECT_EQ(center()->removeAllObservers(&c), 1);
    center()->postNotification("Ping");
    center()->postNotification("Pong");
    EXPECT_EQ(c.pings, 2);
}
