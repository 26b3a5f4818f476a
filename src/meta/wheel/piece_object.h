#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace pennaro {

enum class RewardEnum { Coins = 0, life = 1 };

/// What one piece of the wheel is worth and looks like, written in the wheel's scene file.
class PieceFeatures : public Component {
public:
    using Component::Component;

    /// Its icon, and its coins or the word for a refill.
    void ShowReward(Image& icon, Text& amount) const;

    const RewardEnum rewardCategory =
        Bound().Choice<RewardEnum>("rewardCategory", {{"Coins", RewardEnum::Coins}, {"life", RewardEnum::life}});
    const SpriteRef backgroundSprite = Value<SpriteRef>("backgroundSprite");
    const SpriteRef rewardIcon = Value<SpriteRef>("rewardIcon");
    const int originalReward = Value<int>("originalReward");
};

/// The view of one piece.
class PieceObject : public Component {
public:
    using Component::Component;

    void SetValues(const PieceFeatures& piece);
    const PieceFeatures& Features() const { return *features; }

private:
    Handle<Image> backgroundImage = Widget<Image>("background");
    Handle<Image> rewardIcon = Widget<Image>("icon");
    Handle<Text> rewardAmount = Widget<Text>("amount");
    Handle<const PieceFeatures> features;
};

} // namespace pennaro
