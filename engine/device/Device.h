#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Clock;

/// The device's services, each behind a small seam with a real and an injectable form:
/// the clock, the current language, opening a web address and quitting.
///
/// Defaults: the system clock; the language from LC_ALL / LC_MESSAGES / LANG;
/// openURL and quit are recorded (and logged) and then handed to a handler if a
/// front-end set one. The director advances the clock by every frame time, so a
/// ManualClock moves with the frame loop.
class Device {
public:
    static Device* getInstance();
    /// Back to the defaults (system clock, environment language, no handlers, no records).
    void reset();

    // --- clock ---
    void setClock(std::unique_ptr<Clock> clock);
    Clock* getClock() const { return m_clock.get(); }

    // --- language ---
    /// Language text such as "ja", "zh-TW", "en".
    std::string getCurrentLanguageText() const;
    /// Fixes the language text (an empty text goes back to the environment's).
    void setLanguageText(const std::string& text) { m_languageOverride = text; }
    /// "ja_JP.UTF-8" -> "ja-JP", "zh_TW" -> "zh-TW", "C"/"POSIX"/"" -> "en".
    static std::string languageFromLocale(const std::string& locale);

    // --- web address ---
    /// Records the address and hands it to the handler; false when none opened it.
    bool openURL(const std::string& url);
    void setOpenURLHandler(std::function<bool(const std::string&)> handler) { m_openURLHandler = std::move(handler); }
    const std::vector<std::string>& getOpenedURLs() const { return m_openedURLs; }

    // --- quit ---
    /// Records the request, then the handler runs (by default the director ends).
    void quit();
    void setQuitHandler(std::function<void()> handler) { m_quitHandler = std::move(handler); }
    int getQuitRequestCount() const { return m_quitRequests; }

private:
    Device();

    std::unique_ptr<Clock> m_clock;
    std::string m_languageOverride;
    std::function<bool(const std::string&)> m_openURLHandler;
    std::function<void()> m_quitHandler;
    std::vector<std::string> m_openedURLs;
    int m_quitRequests = 0;
};

} // namespace engine
