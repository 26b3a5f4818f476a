/*
 * Holds the wording for level progress, a finished level and the unlocking of a level. Some rows
 * are whole labels, while others are part of a sentence that is completed by a text placed before
 * or after them. A change to one of those has to be read together with its neighbour in each
 * language.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

// Ends in a space in every language, as the Localize functions add no separator: "DONE " and "12"
// give "DONE 12". In Hebrew LocalizeWithSuffix is the one that keeps 12 from being drawn as 21.
constexpr Row level_progress_done{
    .en = "DONE ",
    .fr = "TERMINÉ ",
    .de = "FERTIG ",
    .es = "COMPLETO ",
    .pt = "CONCLUÍDO ",
    .ru = "ПРОЙДЕН ",
    .pl = "GOTOWE ",
    .it = "FATTO ",
    .he = "הושלם ",
    .ar = "مكتمل ",
    .ja = "クリア ",
    .id = "SELESAI ",
};

constexpr Row level_completed_title{
    .en = "LEVEL COMPLETED",
    .fr = "NIVEAU TERMINÉ",
    .de = "LEVEL GESCHAFFT",
    .es = "NIVEL COMPLETADO",
    .pt = "NÍVEL CONCLUÍDO",
    .ru = "УРОВЕНЬ ПРОЙДЕН",
    .pl = "POZIOM UKOŃCZONY",
    .it = "LIVELLO COMPLETATO",
    .he = "השלב הושלם",
    .ar = "اكتمل المستوى",
    .ja = "レベルクリア",
    .id = "LEVEL SELESAI",
};

// Names no amount, so a reward of another size needs no new label.
constexpr Row level_completed_claim_button{
    .en = "COLLECT",
    .fr = "COLLECTER",
    .de = "SAMMELN",
    .es = "OBTENER",
    .pt = "COLETAR",
    .ru = "СОБИРАТЬ",
    .pl = "ZBIERZ",
    .it = "RACCOGLIERE",
    .he = "לאסוף",
    .ar = "يجمع",
    .ja = "収集",
    .id = "KUMPULKAN",
};

// Has the same texts as new_level_no and rate_us_button_no, but as a copy: a change here does not
// reach them.
constexpr Row level_completed_no{
    .en = "NO THANKS",
    .fr = "NON MERCI",
    .de = "NEIN, DANKE",
    .es = "NO, GRACIAS",
    .pt = "AGORA NÃO",
    .ru = "НЕТ, СПАСИБО",
    .pl = "NIE, DZIĘKUJĘ",
    .it = "NO, GRAZIE",
    .he = "לא תודה",
    .ar = "لا، شكرا",
    .ja = "やめておく",
    .id = "TIDAK USAH",
};

constexpr Row unlock_level_title{
    .en = "UNLOCK LEVEL",
    .fr = "DÉBLOQUER LE NIVEAU",
    .de = "LEVEL FREISCHALTEN",
    .es = "DESBLOQUEAR NIVEL",
    .pt = "DESBLOQUEAR NÍVEL",
    .ru = "ОТКРЫТЬ УРОВЕНЬ",
    .pl = "ODBLOKUJ POZIOM",
    .it = "SBLOCCA IL LIVELLO",
    .he = "פתיחת שלב",
    .ar = "فتح المستوى",
    .ja = "レベルを解放",
    .id = "BUKA LEVEL",
};

// The end of a sentence whose start, the thing needed, stands before it. Japanese closes with "is
// needed to unlock this level", so that start has to work as its subject.
constexpr Row unlock_level_description2{
    .en = "TO UNLOCK THIS LEVEL",
    .fr = "POUR DÉBLOQUER CE NIVEAU",
    .de = "UM DIESES LEVEL FREIZUSCHALTEN",
    .es = "PARA DESBLOQUEAR ESTE NIVEL",
    .pt = "PARA DESBLOQUEAR ESTE NÍVEL",
    .ru = "ЧТОБЫ ОТКРЫТЬ ЭТОТ УРОВЕНЬ",
    .pl = "ABY ODBLOKOWAĆ TEN POZIOM",
    .it = "PER SBLOCCARE QUESTO LIVELLO",
    .he = "כדי לפתוח את השלב הזה",
    .ar = "لفتح هذا المستوى",
    .ja = "このレベルの解放に必要です",
    .id = "UNTUK MEMBUKA LEVEL INI",
};

// French and German leave out the "now", so a text beside this label cannot count on that word.
constexpr Row unlock_level_unlock_now{
    .en = "UNLOCK NOW",
    .fr = "DÉBLOQUER",
    .de = "FREISCHALTEN",
    .es = "DESBLOQUEAR YA",
    .pt = "DESBLOQUEAR JÁ",
    .ru = "ОТКРЫТЬ СЕЙЧАС",
    .pl = "ODBLOKUJ TERAZ",
    .it = "SBLOCCA ORA",
    .he = "פתחו עכשיו",
    .ar = "افتح الآن",
    .ja = "今すぐ解放",
    .id = "BUKA SEKARANG",
};

// Says that the level is already open, whereas unlock_level_title offers to open it; the two
// cannot be swapped.
constexpr Row new_level_title{
    .en = "LEVEL UNLOCKED",
    .fr = "NIVEAU DÉBLOQUÉ",
    .de = "LEVEL FREIGESCHALTET",
    .es = "NIVEL DESBLOQUEADO",
    .pt = "NÍVEL DESBLOQUEADO",
    .ru = "УРОВЕНЬ ОТКРЫТ",
    .pl = "POZIOM ODBLOKOWANY",
    .it = "LIVELLO SBLOCCATO",
    .he = "נפתח שלב חדש",
    .ar = "تم فتح المستوى",
    .ja = "レベル解放",
    .id = "LEVEL TERBUKA",
};

// Breaks off before the thing unlocked. Hebrew ends in its object marker and German in a colon, so
// the name has to follow directly.
constexpr Row new_level_description1{
    .en = "YOU'VE UNLOCKED",
    .fr = "VOUS AVEZ DÉBLOQUÉ",
    .de = "NEU FREIGESCHALTET:",
    .es = "HAS DESBLOQUEADO",
    .pt = "VOCÊ DESBLOQUEOU",
    .ru = "ВЫ ОТКРЫЛИ",
    .pl = "ODBLOKOWANO",
    .it = "HAI SBLOCCATO",
    .he = "פתחתם את",
    .ar = "لقد فتحت",
    .ja = "新しく遊べるレベル",
    .id = "KAMU TELAH MEMBUKA",
};

// The "it" is the level: French, Spanish, Italian, Hebrew and Arabic use a masculine pronoun,
// which agrees with their word for level.
constexpr Row new_level_description2{
    .en = "TRY IT NOW!",
    .fr = "ESSAYEZ-LE MAINTENANT!",
    .de = "GLEICH AUSPROBIEREN!",
    .es = "¡PRUÉBALO AHORA!",
    .pt = "EXPERIMENTE AGORA!",
    .ru = "ПОПРОБУЙТЕ СЕЙЧАС!",
    .pl = "WYPRÓBUJ TERAZ!",
    .it = "PROVALO SUBITO!",
    .he = "נסו אותו עכשיו!",
    .ar = "جربه الآن!",
    .ja = "さっそく挑戦しよう！",
    .id = "COBA SEKARANG!",
};

// Portuguese says "not now", so the refusal reads there as a delay, not as final.
constexpr Row new_level_no{
    .en = "NO THANKS",
    .fr = "NON MERCI",
    .de = "NEIN, DANKE",
    .es = "NO, GRACIAS",
    .pt = "AGORA NÃO",
    .ru = "НЕТ, СПАСИБО",
    .pl = "NIE, DZIĘKUJĘ",
    .it = "NO, GRAZIE",
    .he = "לא תודה",
    .ar = "لا، شكرا",
    .ja = "やめておく",
    .id = "TIDAK USAH",
};

} // namespace pennaro::Languagecontroller
