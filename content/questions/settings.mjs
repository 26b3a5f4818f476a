// The settings document that ships with the game.

const studio = 'https://studio.pennaro.example';
const website = 'https://www.pennaro.example';

export const databaseName = 'data_worldwide';

// A player's saved copy is replaced only by a higher version: raise the first after changing a
// setting, and both after changing a table.
const settingsVersion = 3;
const levelsVersion = 3;

const socialServices = ['facebook', 'instagram', 'tiktok', 'youtube', 'whatsapp'];

export const settings = {
  generalDBVersion: settingsVersion,
  dbInfo: [{ code: databaseName, version: levelsVersion }],

  ipLink: `${studio}/country`,
  timerURL: `${studio}/get_time`,
  imageBaseUrl: `${studio}/images/`,
  androidDeveloperPage: `${website}/games/android`,
  iosDeveloperPage: `${website}/games/ios`,
  share_link: `${website}/play`,
  socialLinks: Object.fromEntries(socialServices.map((service) => [service, `${website}/${service}`])),
  ourGames: { is_active: false },

  minToHeartsRefill: 5, // minutes
  spinHoursInterval: 4,
  hintCost: 50,
  levelCompleteReward: 15,
  prizeInterval: 6,
  prizeAmount: { max: 11, min: 8 },
  multiplePrize: 5,
  dailyRewards: [80, 100, 120, 150, 180, 220, 260, 300, 350, 500],

  championQuizIsOn: true,
  championsQuizQuestionsAmount: 50,
  championsQuizExtraQuestionsAmount: 10,
  championsQuizExtraQuestionsPrice: 100,
  leaderboardIsOn: true,
  leaderboardGoldNames: '01234',

  notificationForgotSpinTimer: 3, // minutes
  notificationTimeoutStart: 8, // hour of the day
  notificationTimeoutEnd: 23,

  isWriteToUsActive: true,
  ratingDialogCycle: 15,
  ratingDialogQuestions: 3,
  minimumRateUsStars: 4,
  minimumRateUsStarsIOS: 1,

  adsCoolDownNew: 120,
  adsCoolDownAfterRewarded: 60,
  adsStartQuestion: 4,
  minQuestionsForAds: 3,
  showBannerStart: 1,
  isAppOpenAvailable: true,
  isAppOpenInLaunch: true,
  appOpenDuration: 30,
};
