/*
 * Checks two users of reference counting: RefPtr, whose copies, moves and assignments must keep
 * the count exact, and CachedCustomEvent, which reuses one event object and lends it data for the
 * length of a dispatch. Tracked raises a counter in the fixture when it is destroyed, so the
 * ownership tests can tell at which statement an object went. The event tests store the data
 * pointers their listeners see and compare them in order.
 */
#include "EngineTestSupport.h"

#include <utility>
#include <vector>

using namespace engine;

namespace {

/// Counts its destructions, so a test sees exactly when the last reference went.
class Tracked : public Ref {
public:
    explicit Tracked(int* destroyed) : m_destroyed(destroyed) {}
    ~Tracked() override { ++*m_destroyed; }

private:
    // Borrowed from the fixture, and written in the destructor, so it must outlive the object.
    int* m_destroyed;
};

} // namespace

class RefPtrOwnership : public enginetest::EngineTest {
protected:
    int destroyed = 0;
};

TEST_F(RefPtrOwnership, AdoptedObjectIsDeletedWhenTheLastOwnerGoes)
{
    {
        // makeRef takes over the creation reference instead of adding one, so the count starts at
        // 1.
        RefPtr<Tracked> first = makeRef<Tracked>(&destroyed);
        EXPECT_EQ(first->getReferenceCount(), 1u);
        RefPtr<Tracked> second = first;
        EXPECT_EQ(first->getReferenceCount(), 2u);
        RefPtr<Tracked> moved = std::move(second);
        EXPECT_EQ(second.get(), nullptr);
        EXPECT_EQ(moved.get(), first.get());
        // Moving hands the reference over, so the count stays at 2 and the source is left null.
        EXPECT_EQ(first->getReferenceCount(), 2u);
        first = nullptr;
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(moved->getReferenceCount(), 1u);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RefPtrOwnership, AutoreleasedObjectOutlivesThePoolWhileHeld)
{
    auto* made = new Tracked(&destroyed);
    made->autorelease();
    // Taking a raw pointer retains it: one reference is the pool's, the other belongs to held.
    RefPtr<Tracked> held = made;
    EXPECT_EQ(made->getReferenceCount(), 2u);
    step(0.0f); // the pool lets go of the creation reference
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(held->getReferenceCount(), 1u);
    held.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RefPtrOwnership, ReassigningReleasesTheOldObjectAndKeepsTheSameOne)
{
    RefPtr<Tracked> slot = makeRef<Tracked>(&destroyed);
    Tracked* kept = slot.get();
    // The slot holds the only reference, so releasing the old object before retaining the new one
    // would destroy it here.
    slot = kept; // the same object again
    RefPtr<Tracked>& itself = slot;
    slot = itself; // and through itself
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(kept->getReferenceCount(), 1u);

    RefPtr<Tracked> other = makeRef<Tracked>(&destroyed);
    slot = other;
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(other->getReferenceCount(), 2u);
    // Both already own the same object. The move gives up one of the two references and empties
    // the source, which leaves 1.
    slot = std::move(other);
    EXPECT_EQ(slot->getReferenceCount(), 1u);
    EXPECT_EQ(other.get(), nullptr);
}

TEST_F(RefPtrOwnership, OwnersInAContainerReleaseEachObjectOnce)
{
    {
        std::vector<RefPtr<Tracked>> owners;
        for (int i = 0; i < 20; ++i) // growing moves the owners, which must not release
            owners.push_back(makeRef<Tracked>(&destroyed));
        // A 21st owner but no new object, so 20 destructions are expected at the end.
        owners.push_back(owners.front());
        EXPECT_EQ(owners.front()->getReferenceCount(), 2u);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 20);
}

class CachedEvents : public enginetest::EngineTest {};

TEST_F(CachedEvents, MadeOnceAndLendsItsDataOnlyDuringTheDispatch)
{
    CachedCustomEvent hit("hit");
    std::vector<void*> seen;
    std::vector<EventCustom*> events;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener("hit", [&](EventCustom* event) {
        seen.push_back(event->getUserData());
        events.push_back(event);
    });
    // The event object is made by the first dispatch and not by the constructor.
    EXPECT_FALSE(hit.isMade());

    int first = 1;
    int second = 2;
    hit.dispatch(&first);
    hit.dispatch(&second);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &first);
    EXPECT_EQ(seen[1], &second);
    // Both dispatches used one object, and its data is null again afterwards, so a listener must
    // not rely on the data after it returns.
    EXPECT_EQ(events[0], events[1]);
    EXPECT_EQ(events[0]->getUserData(), nullptr);
    EXPECT_EQ(events[0]->getEventName(), "hit");
    EXPECT_TRUE(hit.isMade());
    dispatcher->removeEventListener(listener);
}

TEST_F(CachedEvents, ADispatchFromInsideAListenerGivesTheOuterOneItsDataBack)
{
    CachedCustomEvent hit("hit");
    int outer = 1;
    int inner = 2;
    std::vector<void*> seen;
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    auto* first = dispatcher->addCustomEventListener("hit", [&](EventCustom* event) {
        seen.push_back(event->getUserData());
        // Only the outer data starts the nested dispatch; without this test the listener would
        // call itself without end.
        if (event->getUserData() == &outer)
            hit.dispatch(&inner);
    });
    auto* second =
        dispatcher->addCustomEventListener("hit", [&](EventCustom* event) { seen.push_back(event->getUserData()); });

    hit.dispatch(&outer);

    // The first listener sees outer and dispatches inner to both listeners. The second then gets
    // its turn in the outer dispatch and must find outer again, not inner or null.
    EXPECT_EQ(seen, (std::vector<void*>{&outer, &inner, &inner, &outer}));
    // The listeners refer to locals of this test, so they are removed before those go out of
    // scope.
    dispatcher->removeEventListener(first);
    dispatcher->removeEventListener(second);
}
