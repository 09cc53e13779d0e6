/*
 * Hands out one shared system clock, created on first use.
 */
#include "engine/foundation/clock.h"

std::shared_ptr<const Clock> system_clock()
{
    static const auto clock = std::make_shared<const Clock>();
    return clock;
}
