#include "bot/HoldPlanner.h"

#include <algorithm>
#include <cmath>

namespace PondlightBot {

namespace {
/// Whether a part must keep out of the item's way instead of catching it.
bool MustDodge(Bramblewick::EDropItemType kind)
{
    switch (Bramblewick::DropItemKindOf(kind).onCatch) {
    case Bramblewick::CatchRule::Explodes:
        return true;
    case Bramblewick::CatchRule::ScoresARing:
    case Bramblewick::CatchRule::GivesAFlower:
    case Bramblewick::CatchRule::IsRead:
        return false;
    }
    return false;
}

/// Gravity of the falling items, points per second squared (15 m/s² at 32 points per metre).
constexpr double kGravity = 15.0 * 32.0;
/// How soon before a fire ball comes down a part in its way has to be out of sight, seconds.
constexpr double kDangerLead = 0.30;
/// Relative margin by which an arrival must lie beyond the horizon to be left out uncomputed.
constexpr double kHorizonMargin = 1e-9;
} // namespace

HoldPlanner::HoldPlanner(const BotSkill& skill, std::mt19937_64& random) : m_skill(skill), m_random(random)
{}

void HoldPlanner::DelayLine::PushBack(const Holds& holds)
{
    if (m_count == m_ring.size()) {
        // Full: lay the ring out oldest first in a bigger one (only while the delay is first reached).
        std::vector<Holds> bigger;
        bigger.reserve(std::max<std::size_t>(8, m_ring.size() * 2));
        for (std::size_t i = 0; i < m_count; ++i)
            bigger.push_back(m_ring[(m_head + i) % m_ring.size()]);
        bigger.resize(bigger.capacity());
        m_ring = std::move(bigger);
        m_head = 0;
    }
    m_ring[Wrapped(m_head + m_count)] = holds;
    ++m_count;
}

void HoldPlanner::DelayLine::PopFront()
{
    m_head = Wrapped(m_head + 1);
    --m_count;
}

void HoldPlanner::DelayLine::Clear()
{
    m_head = 0;
    m_count = 0;
}

void HoldPlanner::Reset()
{
    m_memory.clear();
    m_delayLine.Clear();
    m_current = {false, false};
    m_lapseLeft = 0.0;
}

HoldPlanner::Arrival HoldPlanner::PredictArrival(const ItemSighting& item, const HeroineView& heroine, double horizon)
{
    Arrival arrival;
    if (!item.hasVelocity)
        return arrival;
    const bool fire = MustDodge(item.kind);
    // A ring, heart or book is caught at the head; a fire ball hurts a part in view as soon as it reaches her
    // head, and no longer once it has passed below it.
    const double targetY = heroine.groundY + heroine.height * (fire ? 1.1 : 1.0);
    const double pastY = heroine.groundY + heroine.height * (fire ? 0.75 : 0.5);
    if (item.position.y < pastY)
        return arrival;
    const double drop = std::max(0.0, static_cast<double>(item.position.y) - targetY);
    const double vy = item.velocity.y;
    const double reach = vy * vy + 2.0 * kGravity * drop;
    // Most items are still far off: one that surely lands after the horizon, by a margin far beyond rounding,
    // is left out without its square root; only what lands within the horizon can change a decision.
    const double needed = kGravity * horizon - vy;
    if (needed > 0.0) {
        const double clearly = needed + kHorizonMargin * (std::abs(vy) + needed + 1.0);
        if (reach > clearly * clearly)
            return arrival;
    }
    arrival.time = (vy + std::sqrt(reach)) / kGravity;
    if (fire && item.fromSide) {
        // Side fire balls jump across onto the part opposite the edge they came from.
        arrival.half = item.fromLeft ? 1 : 0;
    } else {
        const double x = item.position.x + item.velocity.x * arrival.time;
        arrival.half = x <= heroine.middleX ? 0 : 1;
    }
    arrival.valid = true;
    return arrival;
}

HoldPlanner::Holds HoldPlanner::Decide(const std::vector<ItemSighting>& items, const HeroineView& heroine,
                                       double catchLead, const Memories* memory)
{
    double catchAt[2] = {1e9, 1e9};
    double fireAt[2] = {1e9, 1e9};
    for (const ItemSighting& item : items) {
        Arrival arrival = PredictArrival(item, heroine, MustDodge(item.kind) ? kDangerLead : catchLead);
        if (!arrival.valid)
            continue;
        if (memory) {
            const auto known = std::find_if(memory->begin(), memory->end(),
                                            [&item](const auto& entry) { return entry.first == item.id; });
            if (known != memory->end() && known->second.wrongSide)
                arrival.half = 1 - arrival.half;
        }
        double* slot = MustDodge(item.kind) ? fireAt : catchAt;
        slot[arrival.half] = std::min(slot[arrival.half], arrival.time);
    }

    // Per half, the first thing to come within reach decides: catch it, or get that part out of sight.
    enum class Need { Nothing, Catch, Hide };
    Need need[2];
    double when[2];
    for (int half = 0; half < 2; ++half) {
        const bool catchSoon = catchAt[half] < catchLead;
        const bool fireSoon = fireAt[half] < kDangerLead;
        if (fireSoon && (!catchSoon || fireAt[half] <= catchAt[half])) {
            need[half] = Need::Hide;
            when[half] = fireAt[half];
        } else if (catchSoon) {
            need[half] = Need::Catch;
            when[half] = catchAt[half];
        } else {
            need[half] = Need::Nothing;
            when[half] = 1e9;
        }
    }
    Holds holds{need[0] == Need::Catch, need[1] == Need::Catch};
    if (need[0] == Need::Hide && need[1] == Need::Hide) {
        const int first = when[0] <= when[1] ? 0 : 1;
        holds[first] = false;
        holds[1 - first] = true;
    } else {
        for (int half = 0; half < 2; ++half) {
            if (need[half] == Need::Hide) {
                holds[half] = false;
                holds[1 - half] = true; // the other part comes up and this one hides
            }
        }
    }
    return holds;
}

HoldPlanner::Holds HoldPlanner::Ideal(const std::vector<ItemSighting>& items, const HeroineView& heroine,
                                      double catchLead)
{
    return Decide(items, heroine, catchLead, nullptr);
}

HoldPlanner::Holds HoldPlanner::Plan(const std::vector<ItemSighting>& items, const HeroineView& heroine, float dt)
{
    for (const ItemSighting& item : items) {
        if (item.isNew) {
            std::bernoulli_distribution misjudge(m_skill.misjudgeChance);
            const Memory memory{misjudge(m_random)};
            const auto known = std::find_if(m_memory.begin(), m_memory.end(),
                                            [&item](const auto& entry) { return entry.first == item.id; });
            if (known != m_memory.end())
                known->second = memory;
            else
                m_memory.emplace_back(item.id, memory);
        }
    }
    // Items no longer on screen are forgotten.
    std::erase_if(m_memory, [&items](const auto& entry) {
        return std::none_of(items.begin(), items.end(),
                            [&entry](const ItemSighting& item) { return item.id == entry.first; });
    });

    Holds decision;
    if (m_lapseLeft > 0.0) {
        m_lapseLeft -= dt;
        decision = m_delayLine.Empty() ? m_current : m_delayLine.Back(); // nothing new is taken in
    } else {
        std::bernoulli_distribution lapse(std::min(1.0, m_skill.lapsePerSecond * dt));
        if (lapse(m_random)) {
            std::uniform_real_distribution<double> length(0.1, std::max(0.1, m_skill.lapseLength));
            m_lapseLeft = length(m_random);
        }
        decision = Decide(items, heroine, m_skill.catchLead, &m_memory);
    }

    m_delayLine.PushBack(decision);
    const std::size_t delayFrames = dt > 0.0f ? static_cast<std::size_t>(std::lround(m_skill.reactionDelay / dt)) : 0;
    while (m_delayLine.Size() > delayFrames + 1)
        m_delayLine.PopFront();
    if (m_delayLine.Size() == delayFrames + 1)
        m_current = m_delayLine.Front();
    return m_current;
}

} // namespace PondlightBot
