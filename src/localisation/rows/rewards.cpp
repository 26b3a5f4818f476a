/*
 * Holds the player-facing texts for the lucky spin, the rewarded video, the daily reward popup and
 * the collect popup as compile-time constants, one Row per text with twelve languages in it. There
 * is no logic here: a text is chosen by naming a row and then reading the member for a language.
 * The initialisers are designated, so they must keep the order in which Row declares its members;
 * a swapped pair does not compile. A language left out of a row is not a syntax error and yields
 * the member's default instead of a translation, so a new row needs all twelve entries.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

constexpr Row luckyspin_spin_title{
    .en = "SPIN",
    .fr = "TOURNER",
    .de = "DREHEN",
    .es = "GIRAR",
    .pt = "GIRAR",
    .ru = "КРУТИТЬ",
    .pl = "ZAKRĘĆ",
    .it = "GIRA",
    .he = "סובבו",
    .ar = "أدر العجلة",
    .ja = "回す",
    .id = "PUTAR",
};

// The closing space in all twelve texts belongs to the text: it separates the words from whatever
// is set behind them. Trimming it, in an editor or a translation tool, would make the two run
// together.
constexpr Row luckyspin_refill_hearts{
    .en = "REFILL ",
    .fr = "RECHARGE ",
    .de = "AUFFÜLLEN ",
    .es = "RECARGA ",
    .pt = "RECARGA ",
    .ru = "ЖИЗНИ ",
    .pl = "ODNÓW ",
    .it = "RICARICA ",
    .he = "מילוי ",
    .ar = "تعبئة ",
    .ja = "全回復 ",
    .id = "ISI ULANG ",
};

// Ends in a plain colon in each language, Japanese included, with no space after it, so a time put
// on the same line needs its own gap.
constexpr Row luckyspin_free_spin_in{
    .en = "FREE SPIN IN:",
    .fr = "TOUR GRATUIT DANS:",
    .de = "GRATISDREH IN:",
    .es = "GIRO GRATIS EN:",
    .pt = "GIRO GRÁTIS EM:",
    .ru = "БЕСПЛАТНО ЧЕРЕЗ:",
    .pl = "DARMOWY OBRÓT ZA:",
    .it = "GIRO GRATIS TRA:",
    .he = "סיבוב חינם בעוד:",
    .ar = "دورة مجانية بعد:",
    .ja = "無料スピンまで:",
    .id = "PUTARAN GRATIS DALAM:",
};

constexpr Row watch_video_title{
    .en = "WATCH VIDEO",
    .fr = "VOIR UNE VIDÉO",
    .de = "VIDEO ANSEHEN",
    .es = "VER VÍDEO",
    .pt = "VER VÍDEO",
    .ru = "СМОТРЕТЬ ВИДЕО",
    .pl = "OBEJRZYJ FILM",
    .it = "GUARDA UN VIDEO",
    .he = "צפייה בסרטון",
    .ar = "شاهد فيديو",
    .ja = "動画を見る",
    .id = "TONTON VIDEO",
};

// The amount 25 is written into each translation and there is no placeholder for it. A different
// reward means editing twelve strings here, and nothing ties them to the number of coins actually
// paid.
constexpr Row watch_video_description{
    .en = "FREE 25 COINS, KEEP WATCHING TO GET AMAZING BONUSES!",
    .fr = "25 PIÈCES OFFERTES, CONTINUEZ À REGARDER POUR DE SUPERBES BONUS!",
    .de = "25 MÜNZEN GRATIS, WEITERSCHAUEN UND TOLLE BONI SICHERN!",
    .es = "¡25 MONEDAS GRATIS, SIGUE MIRANDO Y CONSIGUE PREMIOS INCREÍBLES!",
    .pt = "25 MOEDAS GRÁTIS, CONTINUE ASSISTINDO E GANHE BÔNUS INCRÍVEIS!",
    .ru = "25 МОНЕТ В ПОДАРОК, СМОТРИТЕ ДАЛЬШЕ И ПОЛУЧАЙТЕ ОТЛИЧНЫЕ БОНУСЫ!",
    .pl = "25 MONET ZA DARMO, OGLĄDAJ DALEJ I ZGARNIAJ ŚWIETNE BONUSY!",
    .it = "25 MONETE GRATIS, CONTINUA A GUARDARE PER AVERE BONUS FANTASTICI!",
    .he = "25 מטבעות בחינם, המשיכו לצפות כדי לקבל בונוסים מדהימים!",
    .ar = "25 عملة مجانية، واصل المشاهدة لتحصل على مكافآت رائعة!",
    .ja = "無料で25コイン！続けて見ると豪華ボーナス！",
    .id = "GRATIS 25 KOIN, TERUS TONTON UNTUK BONUS MENARIK!",
};

// Unlike watch_video_title, this one ends in a space, which leaves room for something after the
// verb. The two rows are therefore not interchangeable.
constexpr Row watch_video_button{
    .en = "WATCH ",
    .fr = "REGARDER ",
    .de = "ANSEHEN ",
    .es = "VER ",
    .pt = "ASSISTIR ",
    .ru = "СМОТРЕТЬ ",
    .pl = "OBEJRZYJ ",
    .it = "GUARDA ",
    .he = "צפו ",
    .ar = "شاهد ",
    .ja = "見る ",
    .id = "TONTON ",
};

/// The title of the stand-in that plays where a phone would show an advertisement.
constexpr Row ad_placeholder{
    .en = "AD PLACEHOLDER",
    .fr = "ESPACE PUB",
    .de = "WERBEPLATZ",
    .es = "ESPACIO DE ANUNCIO",
    .pt = "ESPAÇO DE ANÚNCIO",
    .ru = "МЕСТО ДЛЯ РЕКЛАМЫ",
    .pl = "MIEJSCE NA REKLAMĘ",
    .it = "SPAZIO PUBBLICITÀ",
    .he = "מקום לפרסומת",
    .ar = "مساحة إعلانية",
    .ja = "広告スペース",
    .id = "TEMPAT IKLAN",
};

// Just the word, without a {0} for a number. Whether a number stands before or after it is thus
// settled by the layout and not by the language.
constexpr Row daily_popup_day{
    .en = "DAY",
    .fr = "JOUR",
    .de = "TAG",
    .es = "DÍA",
    .pt = "DIA",
    .ru = "ДЕНЬ",
    .pl = "DZIEŃ",
    .it = "GIORNO",
    .he = "יום",
    .ar = "يوم",
    .ja = "日",
    .id = "HARI",
};

// Promises that a tap anywhere collects the reward, so the wording depends on the popup taking
// input over its whole area.
constexpr Row daily_popup_main_text{
    .en = "CLICK ANYWHERE TO GET REWARD",
    .fr = "TOUCHEZ L'ÉCRAN POUR LA RÉCOMPENSE",
    .de = "TIPPEN UND BELOHNUNG ABHOLEN",
    .es = "TOCA LA PANTALLA PARA RECIBIR EL PREMIO",
    .pt = "TOQUE NA TELA PARA RECEBER O PRÊMIO",
    .ru = "НАЖМИТЕ, ЧТОБЫ ЗАБРАТЬ НАГРАДУ",
    .pl = "KLIKNIJ GDZIEKOLWIEK, ABY ODEBRAĆ NAGRODĘ",
    .it = "TOCCA LO SCHERMO PER RITIRARE IL PREMIO",
    .he = "לחצו בכל מקום לקבלת הפרס",
    .ar = "اضغط في أي مكان لاستلام المكافأة",
    .ja = "画面をタップして報酬をゲット",
    .id = "KETUK DI MANA SAJA UNTUK AMBIL HADIAH",
};

// Describes a finished state, while notification_collect_popup_button is the request to act. The
// pairs differ by little in some languages, such as ODEBRANO and ODBIERZ in Polish, so take care
// not to mix them up.
constexpr Row daily_popup_collected{
    .en = "COLLECTED",
    .fr = "RÉCUPÉRÉ",
    .de = "ABGEHOLT",
    .es = "RECOGIDO",
    .pt = "COLETADO",
    .ru = "ПОЛУЧЕНО",
    .pl = "ODEBRANO",
    .it = "RITIRATO",
    .he = "נאסף",
    .ar = "تم الاستلام",
    .ja = "受取済み",
    .id = "DIAMBIL",
};

constexpr Row notification_collect_popup_title{
    .en = "CONGRATULATIONS!",
    .fr = "FÉLICITATIONS!",
    .de = "GLÜCKWUNSCH!",
    .es = "¡FELICIDADES!",
    .pt = "PARABÉNS!",
    .ru = "ПОЗДРАВЛЯЕМ!",
    .pl = "GRATULACJE!",
    .it = "COMPLIMENTI!",
    .he = "מזל טוב!",
    .ar = "تهانينا!",
    .ja = "おめでとう！",
    .id = "SELAMAT!",
};

// Names no amount, so the size of the bonus can change without touching the translations.
constexpr Row notification_collect_popup_description{
    .en = "FREE BONUS FROM US!",
    .fr = "NOUS VOUS OFFRONS UN BONUS!",
    .de = "EIN GRATISBONUS VON UNS!",
    .es = "¡TE REGALAMOS UN PREMIO!",
    .pt = "UM BÔNUS GRÁTIS PARA VOCÊ!",
    .ru = "ВАМ ПОДАРОК ОТ НАС!",
    .pl = "DARMOWY BONUS OD NAS!",
    .it = "UN BONUS IN REGALO PER TE!",
    .he = "בונוס במתנה מאיתנו!",
    .ar = "مكافأة مجانية منا!",
    .ja = "無料ボーナスをプレゼント！",
    .id = "BONUS GRATIS DARI KAMI!",
};

// Carries the same twelve strings as store_collect but is a separate constant; a correction made
// in one does not reach the other.
constexpr Row notification_collect_popup_button{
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

} // namespace pennaro::Languagecontroller
