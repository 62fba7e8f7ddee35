/*
 * Counts the frames for which StepFrame returned true; the one that ends the loop is left out.
 */
#include "HeadlessRunner.h"

#include "GameSession.h"

long RunHeadless(GameSession& session, std::optional<long> frames)
{
    long ran = 0;
    while (!frames || ran < *frames) {
        if (!session.StepFrame(GameSession::kFrameTime))
            break;
        ++ran;
    }
    return ran;
}
