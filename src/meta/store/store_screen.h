#pragma once

#include "meta/store/cross_promotion.h"

namespace pennaro {

/// The overlay with the free coins and the studio's other games. It lives as long as the menu.
class StoreScreen : public Component {
public:
    explicit StoreScreen(Binding& binding);

protected:
    void OnShown() override;
    void OnFirstShown() override { ourGames->InitGames(); }
    void OnResume() override;

private:
    void SocialInit() const;
    void SetSocial(std::string_view key, int position) const;
    void WatchClick();
    static void OnRewardedAdFromVideo();
    void WelcomeBack() const;

    Handle<Node> freeCoins = Widget("freeCoins");
    Handle<StoreRow> watchVideo = Widget<StoreRow>("watchVideo");
    Handle<CrossPromotion> ourGames = Widget<CrossPromotion>("ourGames");
};

} // namespace pennaro
