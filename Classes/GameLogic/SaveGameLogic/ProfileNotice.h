#pragma once

#include <functional>
#include <string>

namespace Bramblewick {

/// Receives the line that tells the player what became of their profile file when it could not be used as it
/// was: kept aside as damaged, or left alone and not saved over. The line is in the log as well; the platform
/// shows it where a player sees it (the desktop on stderr).
using ProfileNoticeListener = std::function<void(const std::string& line)>;

/// Replaces the listener; an empty one shows the lines nowhere but in the log.
void SetProfileNoticeListener(ProfileNoticeListener listener);

/// Logs `line` and hands it to the listener.
void NoticeProfile(const std::string& line);

} // namespace Bramblewick
