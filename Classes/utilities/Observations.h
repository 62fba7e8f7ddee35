#pragma once

#include <cstddef>

#include "engine/core/Ref.h"
#include "engine/events/NotificationCenter.h"

namespace Bramblewick {

/// A notification and the member function that handles it, for an observer's table of what it listens to.
template <class Observer>
struct Observation {
    const char* name;
    void (Observer::*handler)(engine::Ref*);
};

/// Adds the observer for every notification of the table, in the table's order.
template <class Observer, std::size_t Count>
void AddObservations(Observer* observer, const Observation<Observer> (&observations)[Count])
{
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const Observation<Observer>& observation : observations) {
        const auto handler = observation.handler;
        centre->addObserver(
            observer, [observer, handler](engine::Ref* object) { (observer->*handler)(object); }, observation.name);
    }
}

/// Removes the observer from every notification of the table.
template <class Observer, std::size_t Count>
void RemoveObservations(Observer* observer, const Observation<Observer> (&observations)[Count])
{
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const Observation<Observer>& observation : observations)
        centre->removeObserver(observer, observation.name);
}

} // namespace Bramblewick
