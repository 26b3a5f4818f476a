/*
 * Pairs the saved fields of the nested records with their keys, one list per record type. Each
 * hands the pairs to the visitor, and since its record parameter is deduced, a const record gives
 * fields to read and a mutable one gives fields to fill. The visitor is passed by value, so one
 * that gathers results must keep them by reference. A renamed key no longer finds the value stored
 * under the old one.
 */
#pragma once

#include "data/game_data.h"
#include "data/save/fields.h"

// The keys of the records inside the player record, in the order of the file.
namespace pennaro::Serializer {

template <>
struct Fields<ColorObject> {
    static void Each(auto& record, auto visit)
    {
        visit("r", record.r);
        visit("g", record.g);
        visit("b", record.b);
        visit("a", record.a);
        visit("isUsedHint", record.isUsedHint);
    }
};

// word and wordColorState, like letters and lettersColorState, belong in pairs: RepairOwnValues
// clears the letter state when one of a pair is absent or their lengths differ, so neither key of
// a pair can be dropped alone.
template <>
struct Fields<QuestionProgress> {
    static void Each(auto& record, auto visit)
    {
        visit("answers", record.answers);
        visit("id", record.id);
        visit("category", record.category);
        visit("imageName", record.imageName);
        visit("topicId", record.topicId);
        visit("isDone", record.isDone);
        visit("timeNextLifeURL", record.timeNextLifeURL);
        visit("timeNextLifeLocal", record.timeNextLifeLocal);
        visit("lifeNum", record.lifeNum);
        visit("word", record.word);
        visit("wordColorState", record.wordColorState);
        visit("letters", record.letters);
        visit("lettersColorState", record.lettersColorState);
        visit("paintFlagAnswer", record.paintFlagAnswer);
    }
};

// Under levels this record holds its questions, not further levels. The merge with a second copy
// matches levels on id.
template <>
struct Fields<LevelProgress> {
    static void Each(auto& record, auto visit)
    {
        visit("titleLang", record.titleLang);
        visit("isSpecialLevel", record.isSpecialLevel);
        visit("isVip", record.isVip);
        visit("levelNum", record.levelNum);
        visit("order", record.order);
        visit("topicId", record.topicId);
        visit("doneCount", record.doneCount);
        visit("starAmount", record.starAmount);
        visit("coinAmount", record.coinAmount);
        visit("levelState", record.levelState);
        visit("levels", record.levels);
        visit("id", record.id);
    }
};

// levelProgress must be set in a stored run, as the repair and the merge read its question list
// without asking.
template <>
struct Fields<ChampionObject> {
    static void Each(auto& record, auto visit)
    {
        visit("questionSolved", record.questionSolved);
        visit("levelProgress", record.levelProgress);
        visit("needsToTakePrize", record.needsToTakePrize);
        visit("isFromVideo", record.isFromVideo);
        visit("needsToDelete", record.needsToDelete);
    }
};

// The root of the level tree, with the levels under levelProgresses. The merge finds an entry by
// dataBase, and the repair sets version back to 0 when levels are lost.
template <>
struct Fields<LevelsDataBase> {
    static void Each(auto& record, auto visit)
    {
        visit("levelProgresses", record.levelProgresses);
        visit("dataBase", record.dataBase);
        visit("version", record.version);
        visit("stars", record.stars);
        visit("questionSolved", record.questionSolved);
        visit("allTimeStars", record.allTimeStars);
        visit("weekStars", record.weekStars);
        visit("monthStars", record.monthStars);
        visit("championObject", record.championObject);
        visit("championQuestionSolvedDay", record.championQuestionSolvedDay);
        visit("championObjectQuestionList", record.championObjectQuestionList);
    }
};

template <>
struct Fields<HeartNotificationObject> {
    static void Each(auto& record, auto visit)
    {
        visit("id", record.id);
        visit("topicId", record.topicId);
        visit("timeToSend", record.timeToSend);
        visit("isCurrentNotification", record.isCurrentNotification);
    }
};

// When the number of rows has changed, RepairRetentionRows finds a stored row again by
// notificationName. Under another name the row falls back on its default, and its isTookBonus is
// lost.
template <>
struct Fields<RetentionNotificationObject> {
    static void Each(auto& record, auto visit)
    {
        visit("notificationName", record.notificationName);
        visit("bonusCoins", record.bonusCoins);
        visit("isRepeat", record.isRepeat);
        visit("isNeedToTake", record.isNeedToTake);
        visit("isTookBonus", record.isTookBonus);
        visit("timeToTake", record.timeToTake);
    }
};

template <>
struct Fields<OurGamesObject> {
    static void Each(auto& record, auto visit)
    {
        visit("bundle", record.bundle);
        visit("isTookCoins", record.isTookCoins);
    }
};

} // namespace pennaro::Serializer
