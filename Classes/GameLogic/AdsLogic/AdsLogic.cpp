#include "GameLogic/AdsLogic/AdsLogic.h"

namespace Bramblewick {

AdsLogic::AdsLogic() = default;

AdsLogic::~AdsLogic() = default;

} // namespace Bramblewick
