#pragma once

#include "data/save/saveable_manager.h"

namespace pennaro {

/// The remotely tuned settings. The defaults stand until the first settings document is applied; a copy is plain data.
class FireStoreData : public SaveableManager<FireStoreData> {
public:
    static constexpr std::string_view kName = "FireStoreData";

    std::string_view SaveId() const override { return "firestore_data"; }
    Json Save() const override;
    UnreadableKeys LoadSaveData(const Json& node) override;

    // Versions.
    /// Of the settings document last applied.
    int generalDBVersion = 0;
    /// The "code" and "version" of each content database.
    std::vector<LooseMap> dbInfo;

    // Features.
    bool championsQuizIsOn = true;
    bool leaderboardIsOn = true;
    bool isWriteToUsActive = true;
    /// The cross-promotion of the studio's other games.
    LooseMap ourGames;
    /// The first characters of the user ids whose rows can be gold.
    std::string leaderboardGoldNames = "01234";
    /// The solved questions from which the rating prompt may show, and the stars that lead on to the store's review.
    int ratingDialogQuestions = 3;
    int minimumRateUsStars = 4;

    // Prices and rewards.
    int hintCost = 50;
    int levelCompleteReward = 15;
    /// Every so many solved questions there is a prize of "min" to "max" coins, which a video multiplies.
    int prizeInterval = 6;
    OrderedMap<int> prizeAmount{{"max", 11}, {"min", 8}};
    int multiplePrize = 5;
    /// At least ten, the first day's first.
    std::vector<int> dailyRewards{80, 100, 120, 150, 180, 220, 260, 300, 350, 500};
    int championsQuizQuestionsAmount = 50;
    int championsQuizExtraQuestionsAmount = 10;
    int championsQuizExtraQuestionsPrice = 100;

    // Periods, all in seconds whatever their names say.
    int spinHoursInterval = 4;
    int minToHeartsRefill = 60;
    int notificationForgotSpinTimer = 3;

    // The hours of the day between which time-limited notifications are delivered.
    float notificationTimeoutStart = 8;
    float notificationTimeoutEnd = 23;

    // Addresses.
    std::string ipLink = "https://studio.pennaro.example/country";
    std::string timerURL = "https://studio.pennaro.example/get_time";
    std::string imageBaseUrl = "https://studio.pennaro.example/images/";
    std::string share_link = "https://www.pennaro.example/play";
    OrderedMap<std::string> socialLinks{{"facebook", "https://www.pennaro.example/facebook"},
                                        {"instagram", "https://www.pennaro.example/instagram"},
                                        {"tiktok", "https://www.pennaro.example/tiktok"},
                                        {"youtube", "https://www.pennaro.example/youtube"}};

    // Carried from the document to the save file, and read by nothing.
    bool isAppOpenAvailable = true;
    bool isAppOpenInLaunch = true;
    int appOpenDuration = 30;
    int adsCoolDownNew = 120;
    int adsCoolDownAfterRewarded = 60;
    int adsStartQuestion = 4;
    int minQuestionsForAds = 3;
    int showBannerStart = 1;
    int ratingDialogCycle = 15;
    int minimumRateUsStarsIOS = 1;
    std::string androidDeveloperPage = "https://www.pennaro.example/android";
    std::string iosDeveloperPage = "https://www.pennaro.example/ios";
};

} // namespace pennaro
