/*
 * Asks the player for a rating. The question is split over two rows that are read one after the
 * other, so they have to be translated as a pair, while the remaining rows stand alone.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

constexpr Row rate_us_title{
    .en = "HAVING FUN?",
    .fr = "ÇA VOUS PLAÎT?",
    .de = "MACHT ES SPASS?",
    .es = "¿TE DIVIERTES?",
    .pt = "ESTÁ GOSTANDO?",
    .ru = "НРАВИТСЯ ИГРА?",
    .pl = "DOBRZE SIĘ BAWISZ?",
    .it = "TI DIVERTI?",
    .he = "נהנים?",
    .ar = "هل تستمتع؟",
    .ja = "楽しんでいますか？",
    .id = "SERU, KAN?",
};

// Spanish opens its question with "¿" here and closes it in the next row, and Hebrew ends in its
// object marker, so neither half can be changed alone. Japanese has a whole sentence here.
constexpr Row rate_us_description1{
    .en = "WOULD YOU LIKE TO RATE",
    .fr = "VOULEZ-VOUS NOTER",
    .de = "WIE GEFÄLLT IHNEN",
    .es = "¿TE GUSTARÍA VALORAR",
    .pt = "GOSTARIA DE AVALIAR",
    .ru = "ХОТИТЕ ОЦЕНИТЬ",
    .pl = "CZY CHCESZ OCENIĆ",
    .it = "TI VA DI VALUTARE",
    .he = "תרצו לדרג את",
    .ar = "هل تود تقييم",
    .ja = "ぜひ評価をお願いします",
    .id = "MAU MEMBERI NILAI UNTUK",
};

// The Hebrew text is one run of eight characters, as "?" is in kLeftToRightCharacters.
// FixRTLNumbers turns it round, mark last, and the right-to-left widget turns it back, so the mark
// stands left of the name, where a Hebrew sentence ends. Localize skips the first turn, and the
// name would come out backwards. Arabic has a mark of its own, stored after the name.
constexpr Row rate_us_description2{
    .en = "PENNARO?",
    .fr = "PENNARO?",
    .de = "PENNARO?",
    .es = "PENNARO?",
    .pt = "PENNARO?",
    .ru = "PENNARO?",
    .pl = "PENNARO?",
    .it = "PENNARO?",
    .he = "?PENNARO", // The mark stays with the Latin letters, so it is written where it is to be seen.
    .ar = "PENNARO؟",
    .ja = "PENNAROはいかがですか？",
    .id = "PENNARO?",
};

constexpr Row rate_us_button_submit{
    .en = "SUBMIT",
    .fr = "ENVOYER",
    .de = "SENDEN",
    .es = "ENVIAR",
    .pt = "ENVIAR",
    .ru = "ОТПРАВИТЬ",
    .pl = "WYŚLIJ",
    .it = "INVIA",
    .he = "שליחה",
    .ar = "إرسال",
    .ja = "送信",
    .id = "KIRIM",
};

constexpr Row rate_us_button_no{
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

// Has to make sense without the question above: French, Portuguese, Russian and Arabic say "rate
// the game".
constexpr Row rate_us_settings{
    .en = "RATE US",
    .fr = "NOTER LE JEU",
    .de = "BEWERTEN",
    .es = "VALÓRANOS",
    .pt = "AVALIE O JOGO",
    .ru = "ОЦЕНИТЬ ИГРУ",
    .pl = "OCEŃ NAS",
    .it = "VALUTACI",
    .he = "דרגו אותנו",
    .ar = "قيم اللعبة",
    .ja = "評価する",
    .id = "BERI NILAI",
};

} // namespace pennaro::Languagecontroller
