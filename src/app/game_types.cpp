#include "app/game_types.h"

#include "data/save/save_manager.h"
#include "engine/markup/component_types.h"
#include "gameplay/champions/champion_button.h"
#include "gameplay/champions/champion_screen.h"
#include "gameplay/champions/pop_up_quit_champion.h"
#include "gameplay/hearts/hearts_widget.h"
#include "gameplay/hearts/out_of_lives_tutorial.h"
#include "gameplay/hearts/pop_up_out_of_hearts.h"
#include "gameplay/hearts/question_hearts.h"
#include "gameplay/levels/celeb_cell.h"
#include "gameplay/levels/celeb_screen.h"
#include "gameplay/levels/level_cell.h"
#include "gameplay/levels/levels_screen.h"
#include "gameplay/levels/levels_scroll_rect.h"
#include "gameplay/levels/pop_up_level_completed.h"
#include "gameplay/levels/pop_up_level_unlocked.h"
#include "gameplay/levels/pop_up_new_level.h"
#include "gameplay/levels/question_picture.h"
#include "gameplay/paint/colors_bg.h"
#include "gameplay/paint/paint.h"
#include "gameplay/paint/paint_board.h"
#include "gameplay/paint/paint_flags.h"
#include "gameplay/question/gameplay.h"
#include "localisation/label.h"
#include "meta/leaderboard/leader_board_button.h"
#include "meta/leaderboard/leader_board_screen.h"
#include "meta/leaderboard/pop_up_user_name.h"
#include "meta/leaderboard/quillmere_api.h"
#include "meta/rating/flowing_rate_us.h"
#include "meta/rating/pop_up_rate_us.h"
#include "meta/rating/rating_stars.h"
#include "meta/rewards/calendar_day.h"
#include "meta/rewards/paper_effect.h"
#include "meta/rewards/pop_up_daily_rewards.h"
#include "meta/rewards/pop_up_notification.h"
#include "meta/rewards/pop_up_watch_video.h"
#include "meta/rewards/watch_video_bar.h"
#include "meta/rewards/watch_video_button.h"
#include "meta/rewards/watch_video_timer.h"
#include "meta/store/social_row.h"
#include "meta/store/store_screen.h"
#include "meta/wheel/lucky_wheel_button.h"
#include "meta/wheel/lucky_wheel_controller.h"
#include "platform/desktop/overlays/share_overlay.h"
#include "platform/desktop/overlays/video_overlay.h"
#include "services/ads/google_ad_mob_controller.h"
#include "shell/boot/loader_controller.h"
#include "shell/boot/loading_fader_translate.h"
#include "shell/boot/scene_controller.h"
#include "shell/counters/counters.h"
#include "shell/counters/flying_rewards.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/dialogs/pop_up_no_ads.h"
#include "shell/dialogs/pop_up_no_internet.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/settings/pop_up_languages.h"
#include "shell/settings/pop_up_reset_game.h"
#include "shell/settings/pop_up_settings.h"
#include "shell/settings/pop_up_statistics.h"
#include "shell/settings/pop_up_write_to_us.h"
#include "shell/sound/music_backround.h"
#include "shell/sound/sound_controller.h"
#include "shell/widgets/fade_in_and_out.h"
#include "shell/widgets/progress_bar.h"
#include "shell/widgets/screen_fit.h"

// A scene file names a component as the code does.
#define ADD_TYPE(Type) ComponentTypes::Add<Type>(#Type)

namespace pennaro {
namespace {

void AddOverlayTypes()
{
    ADD_TYPE(ShareOverlay);
    ADD_TYPE(VideoOverlay);
}

void AddProcessWideTypes()
{
    ADD_TYPE(GameHelper);
    ADD_TYPE(GoogleAdMobController);
    ADD_TYPE(SceneController);
    ADD_TYPE(SoundController);
    ADD_TYPE(QuillmereApi);
    ADD_TYPE(SaveManager);
}

void AddLeaderBoardTypes()
{
    ADD_TYPE(JumpButton);
    ADD_TYPE(LeaderBoardButton);
    ADD_TYPE(LeaderBoardCell);
    ADD_TYPE(LeaderBoardScreen);
    ADD_TYPE(LeaderBoardScroll);
    ADD_TYPE(PopUpUserName);
}

void AddShellTypes()
{
    ADD_TYPE(CanvasAdjust);
    ADD_TYPE(CoinAnim);
    ADD_TYPE(CoinController);
    ADD_TYPE(FadeInAndOut);
    ADD_TYPE(Label);
    ADD_TYPE(LoaderController);
    ADD_TYPE(LoadingFaderTranslate);
    ADD_TYPE(MainMenuController);
    ADD_TYPE(MusicBackround);
    ADD_TYPE(PopupInfo);
    ADD_TYPE(PopUpLanguages);
    ADD_TYPE(PopUpManager);
    ADD_TYPE(PopUpNoAds);
    ADD_TYPE(PopUpNoInternet);
    ADD_TYPE(PopUpParent);
    ADD_TYPE(PopUpResetGame);
    ADD_TYPE(PopUpSettings);
    ADD_TYPE(PopUpStatistics);
    ADD_TYPE(PopUpWriteToUs);
    ADD_TYPE(PreLoadScene);
    ADD_TYPE(ProgressBar);
    ADD_TYPE(ResizeTexture);
    ADD_TYPE(SafeAreaFiltter);
    ADD_TYPE(StarAnim);
    ADD_TYPE(StarController);
}

void AddLevelTypes()
{
    ADD_TYPE(CelebCell);
    ADD_TYPE(CelebScreen);
    ADD_TYPE(ChampionButton);
    ADD_TYPE(ChampionScreen);
    ADD_TYPE(LevelCell);
    ADD_TYPE(LevelsScreen);
    ADD_TYPE(LevelsScrollRect);
    ADD_TYPE(PopUpLevelCompleted);
    ADD_TYPE(PopUpLevelUnlocked);
    ADD_TYPE(PopUpNewLevel);
    ADD_TYPE(PopUpQuitChampion);
    ADD_TYPE(QuestionPicture);
}

void AddQuestionTypes()
{
    ADD_TYPE(BottomBar);
    ADD_TYPE(FinishSequence);
    ADD_TYPE(Gameplay);
    ADD_TYPE(Letter);
    ADD_TYPE(LetterBoard);
    ADD_TYPE(LetterKeyboard);
    ADD_TYPE(LevelHeader);
    ADD_TYPE(PictureFrame);
    ADD_TYPE(PrizeOffer);
    ADD_TYPE(TileRows);
    ADD_TYPE(UnlockStrip);
}

void AddGameplayTypes()
{
    ADD_TYPE(Paint);
    ADD_TYPE(PaintFlags);
    ADD_TYPE(PaintBoard);
    ADD_TYPE(Palette);
    ADD_TYPE(ColorsBG);
    ADD_TYPE(HeartsWidget);
    ADD_TYPE(LifeTimerController);
    ADD_TYPE(OutOfLivesTutorial);
    ADD_TYPE(PopUpOutOfHearts);
    ADD_TYPE(QuestionHearts);
}

void AddMetaTypes() {}

void AddRewardTypes()
{
    ADD_TYPE(CalendarDay);
    ADD_TYPE(PaperEffect);
    ADD_TYPE(PopUpDailyRewards);
    ADD_TYPE(PopUpNotification);
    ADD_TYPE(PopUpWatchVideo);
    ADD_TYPE(TierBar);
    ADD_TYPE(WatchVideoBar);
    ADD_TYPE(WatchVideoButton);
    ADD_TYPE(WatchVideoTimer);
}

void AddWheelTypes()
{
    using FortuneWheel::Stopper;
    ADD_TYPE(LuckyWheelButton);
    ADD_TYPE(LuckyWheelController);
    ADD_TYPE(LuckyWheelTimer);
    ADD_TYPE(PieceFeatures);
    ADD_TYPE(PieceObject);
    ADD_TYPE(Stopper);
}

void AddStoreTypes()
{
    ADD_TYPE(Collapsible);
    ADD_TYPE(CrossPromotion);
    ADD_TYPE(PromotionSlot);
    ADD_TYPE(SocialRow);
    ADD_TYPE(StoreRow);
    ADD_TYPE(StoreScreen);
}

void AddRatingTypes()
{
    ADD_TYPE(FlowingRateUs);
    ADD_TYPE(PopUpRateUs);
    ADD_TYPE(RatingStars);
}

} // namespace

void AddGameTypes()
{
    AddOverlayTypes();
    AddProcessWideTypes();
    AddShellTypes();
    AddLevelTypes();
    AddLeaderBoardTypes();
    AddQuestionTypes();
    AddGameplayTypes();
    AddMetaTypes();
    AddWheelTypes();
    AddRewardTypes();
    AddRatingTypes();
    AddStoreTypes();
}

} // namespace pennaro
