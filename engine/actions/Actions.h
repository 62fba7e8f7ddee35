#pragma once

// Every action of the engine.
#include "engine/actions/Action.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
