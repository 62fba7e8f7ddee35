#pragma once

#include "engine/Ref.h"
#include "Scene/Singleton.h"

namespace Bramblewick {

/// The game's bridge to the ads plug-in.
class AdsLogic : public engine::Ref
{
    BRAMBLEWICK_SINGLETON(AdsLogic);

public:
    virtual ~AdsLogic();

private:
    AdsLogic();
};

} // namespace Bramblewick
