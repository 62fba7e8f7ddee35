#pragma once

#include <cstdint>

namespace platform::desktop {

/// SDL's subsystems for the life of this object (SDL_Init ... SDL_Quit), images (PNG) included. What the drivers
/// print while they start goes to the log, not the terminal.
class SdlSystem {
public:
    explicit SdlSystem(std::uint32_t subsystems);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    /// False (with one line on stderr) when SDL could not start them.
    bool IsReady() const { return m_ready; }

private:
    bool m_ready = false;
};

} // namespace platform::desktop
