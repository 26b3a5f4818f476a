#pragma once

#include "data/notification_records.h"
#include "data/progress.h"
#include "data/save/saveable_manager.h"

namespace pennaro {

/// One of the studio's other games, as the store promotes it.
struct OurGamesObject {
    /// Its package id.
    std::string bundle;
    /// Its coins were paid, or it was already installed when first seen.
    bool isTookCoins = false;

    bool operator==(const OurGamesObject&) const = default;
};

/// Everything that is kept of the player. The defaults are those of a new one.
class GameData : public SaveableManager<GameData> {
public:
    static constexpr std::string_view kName = "GameData";

    std::string_view SaveId() const override { return "game_data"; }
    Json Save() const override;
    UnreadableKeys LoadSaveData(const Json& node) override;
    UnreadableKeys KeysLeftEmpty() const override;
    bool TakeLostRecords(const Json& file, const Json& copy) override;

    // Preferences.
    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isVibrationOn = true;
    /// An index into kLanguageCodes.
    int currentLanguage = 0;
    bool isChangeLanguage = false;

    // Progress.
    std::vector<LevelsDataBase> levelsDataBase;
    DataBase currentDataBase = DataBase::data_worldwide;
    /// The levelNum of a level whose level-completed dialog is still due; -1 when there is none.
    int levelCompleted = -1;
    int coins = 100;
    int freeHintsAmount = 2;

    // What happens only once.
    /// Until the main menu has started for the first time.
    bool isFirstEnter = true;
    bool isFinishTutorial = false;
    bool isFingerTutorial = false;
    bool isLifeTutorial = false;
    bool isPaintTutorial = false;
    bool isRateUs = false;
    bool isWriteToUs = false;
    bool firstInterstitial = false;
    bool firstRewarded = false;
    bool isFacebookPrizeCollect = false;
    bool isInstagramPrizeCollect = false;
    bool isTikTokPrizeCollect = false;
    bool isYoutubePrizeCollect = false;
    bool isWhatsAppPrizeCollect = false;
    std::vector<OurGamesObject> ourGamesObject;

    // Rewards that come with time.
    bool isSpinAvailable = true;
    /// When the next free spin is due, by the internet and by the device clock; 0 when none is awaited.
    std::int64_t spinAvailableUnixTime = 0;
    std::int64_t spinAvailableLocalTime = 0;
    /// The last day that the day change handled; -1 before the first.
    int dayOfYear = -1;
    int year = -1;
    /// The day reached in the ten-day cycle; -1 before the first day check.
    int dailyRewardDays = -1;
    /// Today's rewarded videos, and the day of the year on which that count was last reset.
    int watchVideoAmount = 0;
    int watchVideoLastConnectDay = 0;
    std::vector<HeartNotificationObject> heartNotificationObjects;
    /// Always six.
    std::vector<RetentionNotificationObject> retentionNotificationObjects = DefaultRetentionRows();

    // The leaderboards.
    /// The player has chosen a name.
    bool isEnterLeaderBoard = false;
    std::string userName = "default";
    std::string countryCode = "WW";
    std::string allTimeId = "0";
    std::string weekId = "0";
    std::string monthId = "0";

    // Totals.
    int totalHintUsed = 0;
    int totalFails = 0;
    int totalSpins = 0;
    int totalCoinsSpend = 0;
    int invitedFriends = 0;
    int interstitialCounter = 0;
    int rewardedCounter = 0;
    float totalLTV = 0;
    float totalAdRevenue = 0;

    // The installation.
    std::int64_t firstOpenInUnixTime = 0;
    std::string gameFirstVersion = "none";
    /// The app version seen at the last settings check.
    std::string gameVersion = "1.0.0";
};

} // namespace pennaro
