/*
 * Provides the texts seen while questions are played and when lives run out. A few of them end
 * where a number or a time belongs; that value is not part of the row, so it has to be added or
 * shown beside it. Hebrew and Arabic count in hearts where the other ten languages count in lives.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

// Japanese says "name of the country", so the label stands for the answer asked for.
constexpr Row gameplay_category_country{
    .en = "COUNTRY",
    .fr = "PAYS",
    .de = "LAND",
    .es = "PAÍS",
    .pt = "PAÍS",
    .ru = "СТРАНА",
    .pl = "KRAJ",
    .it = "PAESE",
    .he = "מדינה",
    .ar = "الدولة",
    .ja = "国名",
    .id = "NEGARA",
};

constexpr Row gameplay_category_capital{
    .en = "CAPITAL CITY",
    .fr = "CAPITALE",
    .de = "HAUPTSTADT",
    .es = "CAPITAL",
    .pt = "CAPITAL",
    .ru = "СТОЛИЦА",
    .pl = "STOLICA",
    .it = "CAPITALE",
    .he = "עיר בירה",
    .ar = "العاصمة",
    .ja = "首都",
    .id = "IBU KOTA",
};

// Portuguese uses the feminine form, which agrees with its word for question but not with its word
// for level.
constexpr Row next_button{
    .en = "NEXT",
    .fr = "SUIVANT",
    .de = "WEITER",
    .es = "SIGUIENTE",
    .pt = "PRÓXIMA",
    .ru = "ДАЛЕЕ",
    .pl = "DALEJ",
    .it = "AVANTI",
    .he = "הבא",
    .ar = "التالي",
    .ja = "次へ",
    .id = "LANJUT",
};

// The middle of a sentence: Hebrew opens with "are left", so a count stands before it, and the
// level's number comes after. No text ends in a space, so a suffix brings its own: " 12" gives "TO
// UNLOCK LEVEL 12".
constexpr Row next_level_prompt{
    .en = "TO UNLOCK LEVEL",
    .fr = "POUR DÉVERROUILLER LE NIVEAU",
    .de = "LEVEL FREISCHALTEN",
    .es = "PARA DESBLOQUEAR EL NIVEL",
    .pt = "PARA DESBLOQUEAR O NÍVEL",
    .ru = "РАЗБЛОКИРОВАТЬ УРОВЕНЬ",
    .pl = "ODBLOKOWAĆ POZIOM",
    .it = "PER SBLOCCARE IL LIVELLO",
    .he = "נותרו לפתיחת שלב",
    .ar = "لفتح مستوى",
    .ja = "レベルのロックを解除します",
    .id = "UNTUK MEMBUKA LEVEL",
};

// Ends in a colon without a space in every language, so an added time has to start with one.
constexpr Row hearts_next_life{
    .en = "NEXT LIFE:",
    .fr = "PROCHAINE VIE:",
    .de = "NÄCHSTES LEBEN:",
    .es = "PRÓXIMA VIDA:",
    .pt = "PRÓXIMA VIDA:",
    .ru = "НОВАЯ ЖИЗНЬ:",
    .pl = "NOWE ŻYCIE:",
    .it = "PROSSIMA VITA:",
    .he = "הלב הבא:",
    .ar = "القلب التالي:",
    .ja = "次のライフ:",
    .id = "NYAWA BERIKUTNYA:",
};

// A state and not a count. Polish uses a form that agrees with its word for lives, so it does not
// fit just any noun.
constexpr Row hearts_full{
    .en = "FULL",
    .fr = "PLEIN",
    .de = "VOLL",
    .es = "LLENO",
    .pt = "CHEIO",
    .ru = "МАКС.",
    .pl = "PEŁNE",
    .it = "PIENO",
    .he = "מלא",
    .ar = "ممتلئ",
    .ja = "満タン",
    .id = "PENUH",
};

constexpr Row out_of_hearts_title{
    .en = "OUT OF LIVES",
    .fr = "PLUS DE VIES",
    .de = "KEINE LEBEN MEHR",
    .es = "SIN VIDAS",
    .pt = "SEM VIDAS",
    .ru = "ЖИЗНИ КОНЧИЛИСЬ",
    .pl = "BRAK ŻYĆ",
    .it = "VITE ESAURITE",
    .he = "נגמרו הלבבות",
    .ar = "نفدت القلوب",
    .ja = "ライフがありません",
    .id = "NYAWA HABIS",
};

// French, German and Italian, among others, end in a word for "in", so a length of time has to
// follow, not a time of day.
constexpr Row out_of_hearts_time_to_next{
    .en = "TIME TO NEXT LIFE:",
    .fr = "PROCHAINE VIE DANS:",
    .de = "NÄCHSTES LEBEN IN:",
    .es = "PRÓXIMA VIDA EN:",
    .pt = "PRÓXIMA VIDA EM:",
    .ru = "ДО НОВОЙ ЖИЗНИ:",
    .pl = "NOWE ŻYCIE ZA:",
    .it = "PROSSIMA VITA TRA:",
    .he = "הלב הבא בעוד:",
    .ar = "القلب التالي بعد:",
    .ja = "次のライフまで:",
    .id = "NYAWA BERIKUTNYA DALAM:",
};

// Advises adding lives, while fail_tutorial sends the player to other levels: two answers to the
// same lack of lives.
constexpr Row out_of_hearts_description{
    .en = "ADD LIVES TO KEEP PLAYING",
    .fr = "AJOUTEZ DES VIES POUR CONTINUER",
    .de = "LEBEN AUFFÜLLEN UND WEITERSPIELEN",
    .es = "AÑADE VIDAS PARA SEGUIR JUGANDO",
    .pt = "ADICIONE VIDAS PARA CONTINUAR",
    .ru = "ДОБАВЬТЕ ЖИЗНИ, ЧТОБЫ ПРОДОЛЖИТЬ",
    .pl = "DODAJ ŻYCIA, ABY GRAĆ DALEJ",
    .it = "AGGIUNGI VITE PER CONTINUARE",
    .he = "הוסיפו לבבות כדי להמשיך לשחק",
    .ar = "أضف قلوبا لمواصلة اللعب",
    .ja = "ライフを増やして続けよう",
    .id = "TAMBAH NYAWA UNTUK TERUS BERMAIN",
};

// Japanese says "full recovery", so the label means all lives, against the single one of
// out_of_hearts_video_button.
constexpr Row out_of_hearts_refill_button{
    .en = "REFILL",
    .fr = "RECHARGER",
    .de = "AUFFÜLLEN",
    .es = "RECARGAR",
    .pt = "RECARREGAR",
    .ru = "ПОПОЛНИТЬ",
    .pl = "UZUPEŁNIJ",
    .it = "RICARICA",
    .he = "מילוי",
    .ar = "تعبئة",
    .ja = "全回復",
    .id = "ISI ULANG",
};

// The 1 is fixed in the text, and Arabic says "a heart" without a digit, so a gift of two would
// need new wording.
constexpr Row out_of_hearts_video_button{
    .en = "GET 1 LIFE",
    .fr = "OBTENIR 1 VIE",
    .de = "1 LEBEN HOLEN",
    .es = "CONSIGUE 1 VIDA",
    .pt = "GANHE 1 VIDA",
    .ru = "ПОЛУЧИТЬ 1 ЖИЗНЬ",
    .pl = "ZDOBĄDŹ 1 ŻYCIE",
    .it = "OTTIENI 1 VITA",
    .he = "קבלו לב 1",
    .ar = "احصل على قلب",
    .ja = "ライフを1つ獲得",
    .id = "DAPATKAN 1 NYAWA",
};

// Sends the player to other levels, so it fits only where there is another one to play.
constexpr Row fail_tutorial{
    .en = "NO MORE LIVES, PLAY OTHER LEVELS NOW",
    .fr = "PLUS DE VIES, JOUEZ À D'AUTRES NIVEAUX",
    .de = "KEINE LEBEN MEHR, SPIELEN SIE JETZT ANDERE LEVEL",
    .es = "NO QUEDAN VIDAS, JUEGA OTROS NIVELES",
    .pt = "SEM VIDAS, JOGUE OUTROS NÍVEIS AGORA",
    .ru = "ЖИЗНИ КОНЧИЛИСЬ, ПОИГРАЙТЕ В ДРУГИЕ УРОВНИ",
    .pl = "KONIEC ŻYĆ, ZAGRAJ TERAZ W INNE POZIOMY",
    .it = "VITE ESAURITE, GIOCA AD ALTRI LIVELLI",
    .he = "נגמרו הלבבות, שחקו בינתיים בשלבים אחרים",
    .ar = "نفدت القلوب، العب مستويات أخرى الآن",
    .ja = "ライフがなくなりました。他のレベルで遊ぼう",
    .id = "NYAWA HABIS, MAINKAN LEVEL LAIN DULU",
};

} // namespace pennaro::Languagecontroller
