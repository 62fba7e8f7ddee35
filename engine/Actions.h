#pragma once

// Every action of the engine.
#include "engine/Action.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FadeTo.h"
#include "engine/InstantActions.h"
#include "engine/JumpBy.h"
#include "engine/MoveBy.h"
#include "engine/OrbitCamera.h"
#include "engine/Repeat.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
