// The pages of the rewards and ads: the luck wheel, the continue page, the reward offer, the costume shop and the
// pop-up ad. Kept apart so that the rest of the scene does not depend on how they are opened.
#include "Scene/SceneMainMenu.h"

#if __has_include("Layers/BigLuckLayer.h")
#include "Layers/BigLuckLayer.h"
#define PONDLIGHT_HAS_LUCK_WHEEL 1
#endif
#if __has_include("Layers/AdsRetryLayer.h")
#include "Layers/AdsRetryLayer.h"
#define PONDLIGHT_HAS_CONTINUE_PAGE 1
#endif
#if __has_include("Layers/AdsEndLayer.h")
#include "Layers/AdsEndLayer.h"
#define PONDLIGHT_HAS_REWARD_OFFER 1
#endif
#if __has_include("Layers/ClothesLayer.h")
#include "Layers/ClothesLayer.h"
#define PONDLIGHT_HAS_CLOTHES_SHOP 1
#endif
#include "GameLogic/AdsLogic/AdsLogic.h"

namespace Bramblewick {

namespace {
constexpr int kLuckWheelZ = 1000;
constexpr int kContinuePageZ = 200;
constexpr int kRewardOfferZ = 100;
constexpr int kClothesShopZ = 200;
} // namespace

void SceneMainMenu::OpenLuckWheel(bool dailySignPage) {
#ifdef PONDLIGHT_HAS_LUCK_WHEEL
    BigLuckLayer* wheel = BigLuckLayer::create();
    wheel->setIsDailySignPage(dailySignPage);
    addChild(wheel, kLuckWheelZ);
#else
    (void)dailySignPage;
#endif
}

void SceneMainMenu::OpenContinuePage() {
#ifdef PONDLIGHT_HAS_CONTINUE_PAGE
    addChild(AdsRetryLayer::create(), kContinuePageZ);
#endif
}

void SceneMainMenu::OpenRewardOfferPage() {
#ifdef PONDLIGHT_HAS_REWARD_OFFER
    m_adsEndLayer = AdsEndLayer::create();
    addChild(m_adsEndLayer, kRewardOfferZ);
#endif
}

void SceneMainMenu::OpenClothesShop() {
#ifdef PONDLIGHT_HAS_CLOTHES_SHOP
    m_clothesLayer = ClothesLayer::create();
    addChild(m_clothesLayer, kClothesShopZ);
#endif
}

namespace {
// The controller's pop-up call, as soon as the controller offers it.
template <class Controller>
void PopUpAd(Controller* ads) {
    if constexpr (requires { ads->PopUpPopUpAdds(); }) {
        ads->PopUpPopUpAdds();
    }
}
} // namespace

void SceneMainMenu::RequestPopUpAd() {
    PopUpAd(AdsLogic::Singleton());
}

} // namespace Bramblewick
