/*
 * Supplies the words of the leaderboard: its scopes, its periods and the step in which the player
 * picks a name. The rows are constants without logic, read by the current language. Their
 * designated fields must keep the order in which Row declares them, and a field left out would be
 * an empty text.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

constexpr Row leaderboard_title{
    .en = "LEADERBOARD",
    .fr = "CLASSEMENT",
    .de = "BESTENLISTE",
    .es = "CLASIFICACIÓN",
    .pt = "CLASSIFICAÇÃO",
    .ru = "РЕЙТИНГ",
    .pl = "RANKING",
    .it = "CLASSIFICA",
    .he = "טבלת המובילים",
    .ar = "المتصدرون",
    .ja = "ランキング",
    .id = "PAPAN PERINGKAT",
};

// Pairs with leaderboard_local: Hebrew uses adjectives for both, so the two are best reworded
// together.
constexpr Row leaderboard_global{
    .en = "WORLD",
    .fr = "MONDE",
    .de = "WELT",
    .es = "MUNDO",
    .pt = "MUNDO",
    .ru = "МИР",
    .pl = "ŚWIAT",
    .it = "MONDO",
    .he = "עולמי",
    .ar = "العالم",
    .ja = "世界",
    .id = "DUNIA",
};

// Russian and Polish say "country" and Japanese "within the country", so the texts fit a ranking
// by country, not one by city or among friends.
constexpr Row leaderboard_local{
    .en = "LOCAL",
    .fr = "LOCAL",
    .de = "LOKAL",
    .es = "LOCAL",
    .pt = "LOCAL",
    .ru = "СТРАНА",
    .pl = "KRAJ",
    .it = "LOCALE",
    .he = "מקומי",
    .ar = "محلي",
    .ja = "国内",
    .id = "LOKAL",
};

// Leaves open whether a calendar week or the last seven days is meant.
constexpr Row leaderboard_week{
    .en = "WEEK",
    .fr = "SEMAINE",
    .de = "WOCHE",
    .es = "SEMANA",
    .pt = "SEMANA",
    .ru = "НЕДЕЛЯ",
    .pl = "TYDZIEŃ",
    .it = "SETTIMANA",
    .he = "שבוע",
    .ar = "الأسبوع",
    .ja = "週間",
    .id = "MINGGU",
};

// Japanese uses the word for a month's span here, matching its word for the week.
constexpr Row leaderboard_month{
    .en = "MONTH",
    .fr = "MOIS",
    .de = "MONAT",
    .es = "MES",
    .pt = "MÊS",
    .ru = "МЕСЯЦ",
    .pl = "MIESIĄC",
    .it = "MESE",
    .he = "חודש",
    .ar = "الشهر",
    .ja = "月間",
    .id = "BULAN",
};

// French, German, Portuguese and Polish say "overall" where English speaks of time.
constexpr Row leaderboard_alltime{
    .en = "ALL-TIME",
    .fr = "GÉNÉRAL",
    .de = "GESAMT",
    .es = "HISTÓRICO",
    .pt = "GERAL",
    .ru = "ВСЁ ВРЕМЯ",
    .pl = "OGÓŁEM",
    .it = "DI SEMPRE",
    .he = "כל הזמנים",
    .ar = "كل الأوقات",
    .ja = "通算",
    .id = "SEMUA",
};

constexpr Row leaderboard_choose_name_title{
    .en = "CHOOSE NAME",
    .fr = "CHOISIR UN NOM",
    .de = "NAMEN WÄHLEN",
    .es = "ELIGE UN NOMBRE",
    .pt = "ESCOLHA UM NOME",
    .ru = "ВЫБЕРИТЕ ИМЯ",
    .pl = "WYBIERZ NAZWĘ",
    .it = "SCEGLI UN NOME",
    .he = "בחירת שם",
    .ar = "اختر اسما",
    .ja = "名前を決める",
    .id = "PILIH NAMA",
};

// Tells the player that the name is public, a meaning that any rewording has to keep.
constexpr Row leaderboard_choose_name_description{
    .en = "CHOOSE THE NAME YOU WANT OTHERS TO SEE",
    .fr = "CHOISISSEZ LE NOM QUE LES AUTRES VERRONT",
    .de = "WÄHLEN SIE DEN NAMEN, DEN ANDERE SEHEN SOLLEN",
    .es = "ELIGE EL NOMBRE QUE VERÁN LOS DEMÁS",
    .pt = "ESCOLHA O NOME QUE OS OUTROS VÃO VER",
    .ru = "ВЫБЕРИТЕ ИМЯ, КОТОРОЕ УВИДЯТ ДРУГИЕ",
    .pl = "WYBIERZ NAZWĘ, KTÓRĄ ZOBACZĄ INNI",
    .it = "SCEGLI IL NOME CHE VEDRANNO GLI ALTRI",
    .he = "בחרו את השם שאחרים יראו",
    .ar = "اختر الاسم الذي سيراه الآخرون",
    .ja = "他のプレイヤーに表示する名前を決めよう",
    .id = "PILIH NAMA YANG AKAN DILIHAT PEMAIN LAIN",
};

// The three dots are ASCII: in Hebrew FixRTLNumbers takes "..." as one run and reverses it into
// itself.
constexpr Row leaderboard_choose_name_placeholder{
    .en = "ENTER NICKNAME...",
    .fr = "VOTRE PSEUDO...",
    .de = "SPITZNAME EINGEBEN...",
    .es = "ESCRIBE TU APODO...",
    .pt = "DIGITE SEU APELIDO...",
    .ru = "ВВЕДИТЕ НИК...",
    .pl = "WPISZ PSEUDONIM...",
    .it = "SCRIVI UN NICKNAME...",
    .he = "הקלידו כינוי...",
    .ar = "أدخل اسما مستعارا...",
    .ja = "ニックネームを入力...",
    .id = "MASUKKAN NAMA...",
};

// Spanish, Hebrew and Arabic use a word of their own, so a fixed "OK" cannot stand in for this
// row.
constexpr Row leaderboard_choose_name_button{
    .en = "OK",
    .fr = "OK",
    .de = "OK",
    .es = "ACEPTAR",
    .pt = "OK",
    .ru = "ОК",
    .pl = "OK",
    .it = "OK",
    .he = "אישור",
    .ar = "موافق",
    .ja = "OK",
    .id = "OKE",
};

// Promises that the name can be changed, so it holds only while the game offers a way to do so.
// The "* " belongs to the text and comes first in reading order, in Hebrew and Arabic too.
constexpr Row leaderboard_choose_name_note{
    .en = "* YOU CAN CHANGE THIS NAME LATER",
    .fr = "* VOUS POURREZ CHANGER CE NOM PLUS TARD",
    .de = "* SIE KÖNNEN DEN NAMEN SPÄTER ÄNDERN",
    .es = "* PUEDES CAMBIAR ESTE NOMBRE MÁS TARDE",
    .pt = "* VOCÊ PODE MUDAR ESTE NOME DEPOIS",
    .ru = "* ИМЯ МОЖНО ИЗМЕНИТЬ ПОЗЖЕ",
    .pl = "* NAZWĘ MOŻESZ PÓŹNIEJ ZMIENIĆ",
    .it = "* POTRAI CAMBIARE IL NOME IN SEGUITO",
    .he = "* אפשר לשנות את השם בהמשך",
    .ar = "* يمكنك تغيير هذا الاسم لاحقا",
    .ja = "* 名前は後から変更できます",
    .id = "* NAMA INI BISA DIUBAH NANTI",
};

} // namespace pennaro::Languagecontroller
