/*
 * Sends each line about the profile file to the log first and then to one listener shared by the
 * whole process, if one is set.
 */
#include "GameLogic/SaveGameLogic/ProfileNotice.h"

#include "engine/core/Log.h"

namespace Bramblewick {

namespace {

ProfileNoticeListener& Listener()
{
    static ProfileNoticeListener listener;
    return listener;
}

} // namespace

void SetProfileNoticeListener(ProfileNoticeListener listener)
{
    Listener() = std::move(listener);
}

void NoticeProfile(const std::string& line)
{
    engine::log("%s", line.c_str());
    if (Listener())
        Listener()(line);
}

} // namespace Bramblewick
