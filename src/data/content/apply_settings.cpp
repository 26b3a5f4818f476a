/*
 * Reads a settings document into a copy of the stored settings and puts the copy in place only
 * when everything has been read and checked. The Read helpers each take one group of keys, and a
 * missing or wrong one throws DocumentError, which drops the copy and leaves the stored settings
 * as they were. The dbInfo list is kept loose, and its entries are looked up by database code when
 * needed.
 */
#include "data/app_version.h"
#include "data/content/content_documents.h"
#include "data/content/document_values.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/settings_checks.h"
#include "platform/clock.h"

namespace pennaro::ContentDocuments {
namespace {

using namespace DocumentValues;

template <class T>
void Take(const Json& document, std::string_view key, T& field)
{
    field = Required<T>(document, key);
}

// An absent or null key leaves the field as it was, while a value of the wrong kind still throws.
template <class T>
void TakeIfPresent(const Json& document, std::string_view key, T& field)
{
    if (std::optional<T> value = Optional<T>(document, key))
        field = std::move(*value);
}

int ReadSeconds(const Json& document, std::string_view key, std::int64_t secondsPerUnit)
{
    // The product is worked out in 64 bits so that the range test sees the true value: 1000000
    // hours are 3600000000 seconds, more than an int holds, and are refused.
    const std::int64_t seconds = Required<int>(document, key) * secondsPerUnit;
    if (!std::in_range<int>(seconds))
        Refuse(key, "is out of range");
    return static_cast<int>(seconds);
}

void ReadFeatures(const Json& document, FireStoreData& settings)
{
    Take(document, "ratingDialogCycle", settings.ratingDialogCycle);
    Take(document, "ratingDialogQuestions", settings.ratingDialogQuestions);
    Take(document, "minimumRateUsStars", settings.minimumRateUsStars);
    Take(document, "minimumRateUsStarsIOS", settings.minimumRateUsStarsIOS);
    // The key is spelled without the "s" that the field has; the two are not interchangeable.
    Take(document, "championQuizIsOn", settings.championsQuizIsOn);
    Take(document, "leaderboardIsOn", settings.leaderboardIsOn);
    Take(document, "leaderboardGoldNames", settings.leaderboardGoldNames);
    Take(document, "isWriteToUsActive", settings.isWriteToUsActive);
    TakeIfPresent(document, "ourGames", settings.ourGames);
}

void ReadAmounts(const Json& document, FireStoreData& settings)
{
    Take(document, "hintCost", settings.hintCost);
    Take(document, "levelCompleteReward", settings.levelCompleteReward);
    Take(document, "multiplePrize", settings.multiplePrize);
    Take(document, "prizeInterval", settings.prizeInterval);
    Take(document, "prizeAmount", settings.prizeAmount);
    Take(document, "championsQuizQuestionsAmount", settings.championsQuizQuestionsAmount);
    Take(document, "championsQuizExtraQuestionsAmount", settings.championsQuizExtraQuestionsAmount);
    Take(document, "championsQuizExtraQuestionsPrice", settings.championsQuizExtraQuestionsPrice);
    TakeIfPresent(document, "dailyRewards", settings.dailyRewards);
}

// The three intervals become seconds here, the first from hours and the other two from minutes.
// The two notificationTimeout values are taken as they come.
void ReadTimes(const Json& document, FireStoreData& settings)
{
    settings.spinHoursInterval = ReadSeconds(document, "spinHoursInterval", kSecondsPerHour);
    // One second short on purpose: a countdown of five minutes starts at 04:59.
    settings.minToHeartsRefill = ReadSeconds(document, "minToHeartsRefill", kSecondsPerMinute) - 1;
    settings.notificationForgotSpinTimer = ReadSeconds(document, "notificationForgotSpinTimer", kSecondsPerMinute);
    Take(document, "notificationTimeoutEnd", settings.notificationTimeoutEnd);
    Take(document, "notificationTimeoutStart", settings.notificationTimeoutStart);
}

void ReadAddresses(const Json& document, FireStoreData& settings)
{
    Take(document, "ipLink", settings.ipLink);
    Take(document, "timerURL", settings.timerURL);
    Take(document, "iosDeveloperPage", settings.iosDeveloperPage);
    Take(document, "androidDeveloperPage", settings.androidDeveloperPage);
    Take(document, "share_link", settings.share_link);
    Take(document, "imageBaseUrl", settings.imageBaseUrl);
    Take(document, "socialLinks", settings.socialLinks);
}

void ReadAdSettings(const Json& document, FireStoreData& settings)
{
    Take(document, "adsCoolDownAfterRewarded", settings.adsCoolDownAfterRewarded);
    Take(document, "adsCoolDownNew", settings.adsCoolDownNew);
    Take(document, "adsStartQuestion", settings.adsStartQuestion);
    Take(document, "showBannerStart", settings.showBannerStart);
    Take(document, "minQuestionsForAds", settings.minQuestionsForAds);
    Take(document, "isAppOpenAvailable", settings.isAppOpenAvailable);
    Take(document, "appOpenDuration", settings.appOpenDuration);
    Take(document, "isAppOpenInLaunch", settings.isAppOpenInLaunch);
}

// Takes the settings by value: they start as the stored ones, so keys read with TakeIfPresent fall
// back to what is stored.
FireStoreData ReadSettings(const Json& document, FireStoreData settings)
{
    Take(document, "generalDBVersion", settings.generalDBVersion);
    Take(document, "dbInfo", settings.dbInfo);
    ReadFeatures(document, settings);
    ReadAmounts(document, settings);
    ReadTimes(document, settings);
    ReadAddresses(document, settings);
    ReadAdSettings(document, settings);
    return settings;
}

// The first entry with the code wins, and entries without a code are passed over. A matching entry
// whose version is missing or no integer throws instead of counting as not found.
std::optional<DbInfo> FindEntry(const std::vector<LooseMap>& entries, std::string_view databaseName)
{
    for (const LooseMap& entry : entries)
        if (const auto code = entry->find("code"); code != entry->end() && *code == databaseName)
            return DbInfo{std::string(databaseName), Required<int>(*entry, "version")};
    return std::nullopt;
}

} // namespace

bool ApplyGeneralData(const Json& document)
{
    FireStoreData& stored = FireStoreData::Instance();
    FireStoreData offered = ReadSettings(document, stored);
    // Called only for its exception: a document that does not list the current database is refused
    // before anything changes.
    ReadDbInfo(document, NameOf(GameData::Instance().currentDataBase));

    // Only now, because asking uses the update up: a refused document must leave it for the next.
    const bool appWasUpdated = Utilities::IsNeedsToUpdateVersion();
    // After an app update, settings of the same or a lower version are taken as well. Otherwise,
    // with version 12 stored, a document needs at least 13.
    if (!appWasUpdated && offered.generalDBVersion <= stored.generalDBVersion)
        return false;
    // Needs the old settings for its second argument, so it has to run before they are
    // overwritten.
    KeepUsableSettings(offered, stored);
    stored = std::move(offered);
    return true;
}

// A stored entry that cannot be read counts as none, so callers have one case to handle, unlike
// with ReadDbInfo.
std::optional<DbInfo> FindDbInfo(std::string_view databaseName)
{
    try {
        return FindEntry(FireStoreData::Instance().dbInfo, databaseName);
    } catch (const DocumentError&) {
        return std::nullopt;
    }
}

DbInfo ReadDbInfo(const Json& document, std::string_view databaseName)
{
    // Searches the document's own list and not the stored one, so it also works for a document
    // that ApplyGeneralData has not taken.
    if (auto entry = FindEntry(Required<std::vector<LooseMap>>(document, "dbInfo"), databaseName))
        return *entry;
    Refuse("dbInfo", "has no entry for " + std::string(databaseName));
}

} // namespace pennaro::ContentDocuments
