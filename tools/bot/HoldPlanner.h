#pragma once

#include "bot/BotSkill.h"
#include "bot/ScreenReader.h"

#include <array>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace PondlightBot {

/// Where the heroine stands, as the player sees her.
struct HeroineView {
    float middleX = 0.0f; ///< the line between the two halves of the screen
    float groundY = 0.0f; ///< her feet
    float height = 0.0f;  ///< from her feet to the top of her head, where she catches
};

/// Decides, frame by frame during a run, which halves of the screen to hold: the half where a ring, a heart or a
/// love book is about to land, and the other half while a fire ball comes down on a part that is in view (a part
/// hides when only the other half is held). A person's limits come from the skill: the fingers follow the
/// decision after a reaction delay, some items are first judged to fall on the wrong half, attention lapses.
class HoldPlanner {
public:
    using Holds = std::array<bool, 2>;

    HoldPlanner(const BotSkill& skill, std::mt19937_64& random);

    /// The holds to apply after this frame's sighting.
    Holds Plan(const std::vector<ItemSighting>& items, const HeroineView& heroine, float dt);
    /// A new run: nothing held, nothing remembered.
    void Reset();

    /// What the bot would do without any delay or mistake (for tests and reports).
    static Holds Ideal(const std::vector<ItemSighting>& items, const HeroineView& heroine, double catchLead);

private:
    struct Memory {
        bool wrongSide = false;
    };
    /// What is remembered of the items on screen (a handful: searched in turn, storage reused).
    using Memories = std::vector<std::pair<const void*, Memory>>;

    /// The decisions on their way to the fingers, oldest first: a ring whose storage is kept between frames.
    class DelayLine {
    public:
        bool Empty() const { return m_count == 0; }
        std::size_t Size() const { return m_count; }
        const Holds& Front() const { return m_ring[m_head]; }
        const Holds& Back() const { return m_ring[Wrapped(m_head + m_count - 1)]; }
        void PushBack(const Holds& holds);
        void PopFront();
        void Clear();

    private:
        /// A slot index less than one ring's length past its end, brought back into the ring: a comparison
        /// instead of the division a remainder costs, on every frame.
        std::size_t Wrapped(std::size_t index) const { return index >= m_ring.size() ? index - m_ring.size() : index; }

        std::vector<Holds> m_ring;
        std::size_t m_head = 0;
        std::size_t m_count = 0;
    };
    struct Arrival {
        double time = 1e9;
        int half = 0;
        bool valid = false;
    };

    /// Where and when the item comes within reach; not valid for one that cannot before `horizon` seconds.
    static Arrival PredictArrival(const ItemSighting& item, const HeroineView& heroine, double horizon);
    static Holds Decide(const std::vector<ItemSighting>& items, const HeroineView& heroine, double catchLead,
                        const Memories* memory);

    BotSkill m_skill;
    std::mt19937_64& m_random;
    Memories m_memory;
    DelayLine m_delayLine;
    Holds m_current{false, false};
    double m_lapseLeft = 0.0;
};

} // namespace PondlightBot
