/*
 * Gives the store its texts: the title, the headings for other games and free coins, the coin
 * offer, and the buttons to collect or download. Apart from the coin offer, which has a slot for
 * the amount, the texts are complete as they stand.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

constexpr Row store_title{
    .en = "STORE",
    .fr = "BOUTIQUE",
    .de = "SHOP",
    .es = "TIENDA",
    .pt = "LOJA",
    .ru = "МАГАЗИН",
    .pl = "SKLEP",
    .it = "NEGOZIO",
    .he = "חנות",
    .ar = "المتجر",
    .ja = "ショップ",
    .id = "TOKO",
};

// The Japanese text says "recommended games", so it does not claim that the games listed are the
// team's own.
constexpr Row store_our_games{
    .en = "OUR GAMES",
    .fr = "NOS JEUX",
    .de = "UNSERE SPIELE",
    .es = "NUESTROS JUEGOS",
    .pt = "NOSSOS JOGOS",
    .ru = "НАШИ ИГРЫ",
    .pl = "NASZE GRY",
    .it = "I NOSTRI GIOCHI",
    .he = "המשחקים שלנו",
    .ar = "ألعابنا",
    .ja = "おすすめゲーム",
    .id = "GAME KAMI",
};

constexpr Row store_free_coins_strip{
    .en = "FREE COINS",
    .fr = "PIÈCES GRATUITES",
    .de = "GRATISMÜNZEN",
    .es = "MONEDAS GRATIS",
    .pt = "MOEDAS GRÁTIS",
    .ru = "БЕСПЛАТНЫЕ МОНЕТЫ",
    .pl = "DARMOWE MONETY",
    .it = "MONETE GRATIS",
    .he = "מטבעות בחינם",
    .ar = "عملات مجانية",
    .ja = "無料コイン",
    .id = "KOIN GRATIS",
};

// The slot moves with the word order: with 50, English gives "GET 50 COINS" and Japanese "50 コイン".
// Fill {0} in the whole string instead of joining pieces around a number.
constexpr Row store_get_coins{
    .en = "GET {0} COINS",
    .fr = "OBTENEZ {0} PIÈCES",
    .de = "ERHALTEN SIE {0} MÜNZEN",
    .es = "CONSIGUE {0} MONEDAS",
    .pt = "GANHE {0} MOEDAS",
    .ru = "ПОЛУЧИТЕ {0} МОНЕТОВ",
    .pl = "ZDOBĄDŹ {0} MONET",
    .it = "OTTIENI {0} MONETE",
    .he = "קבל {0} מטבעות",
    .ar = "احصل على {0} عملات معدنية",
    .ja = "{0} コイン",
    .id = "DAPATKAN {0} KOIN",
};

// Kept apart from notification_collect_popup_button despite equal wording, so either button can be
// reworded alone.
constexpr Row store_collect{
    .en = "COLLECT",
    .fr = "RÉCUPÉRER",
    .de = "ABHOLEN",
    .es = "RECOGER",
    .pt = "COLETAR",
    .ru = "ЗАБРАТЬ",
    .pl = "ODBIERZ",
    .it = "RITIRA",
    .he = "לאסוף",
    .ar = "استلم",
    .ja = "受け取る",
    .id = "AMBIL",
};

// Japanese ends in a full-width exclamation mark, which takes more room than the ASCII one.
constexpr Row store_download{
    .en = "DOWNLOAD NOW!",
    .fr = "TÉLÉCHARGER!",
    .de = "JETZT LADEN!",
    .es = "¡DESCÁRGALO YA!",
    .pt = "BAIXE AGORA!",
    .ru = "СКАЧАТЬ!",
    .pl = "POBIERZ TERAZ!",
    .it = "SCARICA ORA!",
    .he = "הורידו עכשיו!",
    .ar = "حمل الآن!",
    .ja = "今すぐ入手！",
    .id = "UNDUH SEKARANG!",
};

} // namespace pennaro::Languagecontroller
