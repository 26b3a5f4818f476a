#pragma once

#include "whole_game/expert.h"

#include <random>

namespace pennaro {

/// Does to the game whatever a player, a clock or a network could, in an order that only its seed decides.
class Monkey {
public:
    Monkey(Expert& player, std::uint64_t seed) : player(player), dice(seed) {}

    void Move();
    /// As a player would, from wherever the moves have led.
    void ReturnToLevelList();

private:
    void TapControl();
    void TapAnywhere();
    void PlayWithPurpose();
    bool TapRightLetter();
    void Drag();
    void Type();
    void Wait();
    void JumpInTime();
    void UpsetNetwork();
    void UpsetAds();
    void SendGift();
    void ResizeWindow();
    void ChangeLanguage();
    void ResetGame();
    void Restart();

    int Roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(dice); }
    Vec2 AnyPoint();
    bool IsAtRestOnLevelList() const;

    Expert& player;
    std::mt19937_64 dice;
};

} // namespace pennaro
