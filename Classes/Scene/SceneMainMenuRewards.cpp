// The pages of the rewards and ads that the scene opens: the luck wheel, the continue page, the costume shop and
// the pop-up ad.
#include "Scene/SceneMainMenu.h"

#include "Common/ZOrdersAndTags.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "Layers/AdsRetryLayer.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/ClothesLayer.h"

namespace Bramblewick {

void SceneMainMenu::OpenLuckWheel(bool dailySignPage)
{
    BigLuckLayer* wheel = BigLuckLayer::create();
    wheel->setIsDailySignPage(dailySignPage);
    addChild(wheel, ZOrder::kLuckWheel);
}

void SceneMainMenu::OpenContinuePage()
{
    addChild(AdsRetryLayer::create(), ZOrder::kContinuePage);
}

void SceneMainMenu::OpenClothesShop()
{
    ClothesLayer* shop = ClothesLayer::create();
    shop->setEndPage(&m_endPage);
    addChild(shop, ZOrder::kClothesShop);
    m_endPage.Cover(shop);
}

engine::Layer* SceneMainMenu::getClothesLayer() const
{
    return dynamic_cast<ClothesLayer*>(m_endPage.getCover());
}

void SceneMainMenu::RequestPopUpAd()
{
    AdsLogic::Singleton()->PopUpPopUpAdds();
}

} // namespace Bramblewick
