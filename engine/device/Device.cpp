/*
 * One process-wide object holding the replaceable clock, language override and handlers. Requests
 * to open an address or quit are recorded before a handler runs, so they can be read back even
 * without one.
 */
#include "engine/device/Device.h"

#include "engine/core/Log.h"
#include "engine/device/Clock.h"
#include "engine/time/Director.h"

#include <cstdlib>

namespace engine {

Device* Device::getInstance()
{
    static Device* device = new Device();
    return device;
}

Device::Device()
{
    // Shares the defaults with later resets, so a clock exists from the start.
    reset();
}

void Device::reset()
{
    m_clock = std::make_unique<SystemClock>();
    m_languageOverride.clear();
    m_openURLHandler = nullptr;
    m_quitHandler = nullptr;
    m_openedURLs.clear();
    m_quitRequests = 0;
}

void Device::setClock(std::unique_ptr<Clock> clock)
{
    // Null selects the system clock, so getClock never returns null.
    m_clock = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

std::string Device::languageFromLocale(const std::string& locale)
{
    // Cut the encoding and modifier, then "ll_RR" -> "ll-RR".
    std::string text = locale.substr(0, locale.find_first_of(".@"));
    // Checked after the cut, so "C.UTF-8" also counts as "C" and gives "en".
    if (text.empty() || text == "C" || text == "POSIX")
        return "en";
    for (char& c : text)
        if (c == '_')
            c = '-';
    return text;
}

std::string Device::getCurrentLanguageText() const
{
    if (!m_languageOverride.empty())
        return m_languageOverride;
    // The first non-empty variable decides: with LC_ALL set to "C" the result is "en", whatever
    // LANG says.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return languageFromLocale(value);
    }
    return "en";
}

bool Device::openURL(const std::string& url)
{
    log("openURL: %s", url.c_str());
    m_openedURLs.push_back(url);
    // Calls a copy, so the handler may replace or clear the stored one while it runs.
    auto handler = m_openURLHandler;
    return handler ? handler(url) : false;
}

void Device::quit()
{
    ++m_quitRequests;
    // Copied for the same reason as in openURL; without a handler the director is ended.
    auto handler = m_quitHandler;
    if (handler)
        handler();
    else
        Director::getInstance()->end();
}

} // namespace engine
