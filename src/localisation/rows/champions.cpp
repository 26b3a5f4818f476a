/*
 * Defines the texts around the champions quiz: locked, just unlocked, being left and finished for
 * the day. A row listed in row_names.inc is declared extern by rows.h, and that include gives the
 * constexpr object here external linkage; without it the linker would find no definition. The rows
 * hold UTF-8 in reading order, and Languagecontroller picks the language, fills "{0}" and reverses
 * or shapes the text when it is shown.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

// Other rows spell the quiz's name out again, inflected where the grammar asks for it: Polish has
// QUIZ here but QUIZIE in the locked description. A new name has to be worked into them by hand.
constexpr Row champions_quiz_title{
    .en = "CHAMPIONS QUIZ",
    .fr = "QUIZ DES CHAMPIONS",
    .de = "CHAMPIONS-QUIZ",
    .es = "QUIZ DE CAMPEONES",
    .pt = "QUIZ DOS CAMPEÕES",
    .ru = "ВИКТОРИНА ЧЕМПИОНОВ",
    .pl = "QUIZ MISTRZÓW",
    .it = "QUIZ DEI CAMPIONI",
    .he = "חידון האלופים",
    .ar = "مسابقة الأبطال",
    .ja = "チャンピオンズクイズ",
    .id = "KUIS PARA JUARA",
};

// Says "enough stars" and gives no number, so the count that opens the quiz can change without a
// new translation.
constexpr Row champions_quiz_locked_description{
    .en = "ONCE YOU COLLECTED ENOUGH STARS, YOU GET TO ENTER THE CHAMPIONS QUIZ.",
    .fr = "DÈS QUE VOUS AUREZ ASSEZ D'ÉTOILES, VOUS ACCÉDEREZ AU QUIZ DES CHAMPIONS.",
    .de = "SOBALD SIE GENUG STERNE HABEN, KÖNNEN SIE AM CHAMPIONS-QUIZ TEILNEHMEN.",
    .es = "CUANDO TENGAS SUFICIENTES ESTRELLAS, PODRÁS ENTRAR EN EL QUIZ DE CAMPEONES.",
    .pt = "QUANDO JUNTAR ESTRELAS SUFICIENTES, VOCÊ PODERÁ ENTRAR NO QUIZ DOS CAMPEÕES.",
    .ru = "СОБЕРИТЕ ДОСТАТОЧНО ЗВЁЗД, И ВАМ ОТКРОЕТСЯ ВИКТОРИНА ЧЕМПИОНОВ.",
    .pl = "GDY ZBIERZESZ DOŚĆ GWIAZDEK, WEŹMIESZ UDZIAŁ W QUIZIE MISTRZÓW.",
    .it = "QUANDO AVRAI ABBASTANZA STELLE, POTRAI ENTRARE NEL QUIZ DEI CAMPIONI.",
    .he = "כשתאספו מספיק כוכבים, תוכלו להיכנס לחידון האלופים.",
    .ar = "عندما تجمع ما يكفي من النجوم، يمكنك دخول مسابقة الأبطال.",
    .ja = "スターを十分に集めると、チャンピオンズクイズに参加できます。",
    .id = "SETELAH BINTANGMU CUKUP, KAMU BISA MASUK KE KUIS PARA JUARA.",
};

// There is no "{0}" to fill, so a star count would have to be added as a suffix.
constexpr Row champions_quiz_locked_info{
    .en = "COLLECT STARS TO UNLOCK CHAMPIONS QUIZ",
    .fr = "GAGNEZ DES ÉTOILES POUR DÉBLOQUER LE QUIZ DES CHAMPIONS",
    .de = "SAMMELN SIE STERNE FÜR DAS CHAMPIONS-QUIZ",
    .es = "REÚNE ESTRELLAS PARA DESBLOQUEAR EL QUIZ DE CAMPEONES",
    .pt = "JUNTE ESTRELAS PARA LIBERAR O QUIZ DOS CAMPEÕES",
    .ru = "СОБИРАЙТЕ ЗВЁЗДЫ, ЧТОБЫ ОТКРЫТЬ ВИКТОРИНУ ЧЕМПИОНОВ",
    .pl = "ZBIERAJ GWIAZDKI, ABY ODBLOKOWAĆ QUIZ MISTRZÓW",
    .it = "RACCOGLI STELLE PER SBLOCCARE IL QUIZ DEI CAMPIONI",
    .he = "אספו כוכבים כדי לפתוח את חידון האלופים",
    .ar = "اجمع النجوم لفتح مسابقة الأبطال",
    .ja = "スターを集めてチャンピオンズクイズを解放しよう",
    .id = "KUMPULKAN BINTANG UNTUK MEMBUKA KUIS PARA JUARA",
};

// Offers to go on with the game, not to enter the quiz: French, Portuguese and Italian just say
// "continue".
constexpr Row champions_quiz_locked_button{
    .en = "KEEP PLAYING",
    .fr = "CONTINUER",
    .de = "WEITERSPIELEN",
    .es = "SEGUIR JUGANDO",
    .pt = "CONTINUAR",
    .ru = "ИГРАТЬ ДАЛЬШЕ",
    .pl = "GRAJ DALEJ",
    .it = "CONTINUA",
    .he = "להמשיך לשחק",
    .ar = "واصل اللعب",
    .ja = "プレイを続ける",
    .id = "LANJUT MAIN",
};

// Needs LocalizeWithNumberMiddle, or Entry with a value; Localize would show the braces. With 10,
// English reads "PLAY 10 MYSTERY QUESTIONS A DAY!", while Hebrew goes to the widget with "01",
// which right-to-left drawing turns back into 10.
constexpr Row champions_quiz_unlock_description{
    .en = "YOU CAN NOW ENTER THE CHAMPIONS QUIZ! \nPLAY {0} MYSTERY QUESTIONS A DAY! ",
    .fr = "VOUS POUVEZ MAINTENANT ENTRER DANS LE QUIZ CHAMPIONS!\nJOUEZ {0} QUESTIONS MYSTÈRES PAR JOUR!",
    .de = "SIE KÖNNEN JETZT DAS CHAMPIONS QUIZ BETRETEN!\nSPIELEN SIE {0} MYSTERY -FRAGEN PRO TAG!",
    .es = "¡AHORA PUEDES INGRESAR AL CUESTIONARIO DE CHAMPIONS!\n¡JUEGA {0} PREGUNTAS MISTERIOSAS AL DÍA!",
    .pt = "AGORA VOCÊ PODE ENTRAR NO TESTE DOS CAMPEÕES!\nJOGUE {0} PERGUNTAS MISTERIOSAS POR DIA!",
    .ru = "ТЕПЕРЬ ВЫ МОЖЕТЕ ВОЙТИ В ВИКТОРИНУ ЧЕМПИОНОВ!\nИГРАЙТЕ {0} ЗАГАДОЧНЫХ ВОПРОСОВ В ДЕНЬ!",
    .pl = "MOŻESZ TERAZ WEJŚĆ DO QUIZU MISTRZÓW!\nZAGRAJ W {0} TAJEMNICZYCH PYTAŃ DZIENNIE!",
    .it = "ORA PUOI ENTRARE NEL QUIZ DEI CAMPIONI!\nFAI {0} DOMANDE MISTERIOSE AL GIORNO!",
    .he = "כעת תוכלו לשחק בחידון האלופים!\nשחקו {0} שאלות מסתורין ביום!",
    .ar = "يمكنك الآن إدخال مسابقة الأبطال!\nلعب {0} سؤال الغموض في اليوم!",
    .ja = "チャンピオンズクイズに参加できます！\n1日に{0}のミステリー質問をしてください！",
    .id = "SEKARANG KAMU BISA MASUK KE KUIS PARA JUARA! MAINKAN {0} PERTANYAAN MISTERI SETIAP HARI!",
};

// The languages agree in sense, not in word: German says "start" and Japanese "take part".
constexpr Row champions_quiz_unlock_enter{
    .en = "ENTER",
    .fr = "ENTRER",
    .de = "STARTEN",
    .es = "ENTRAR",
    .pt = "ENTRAR",
    .ru = "ВОЙТИ",
    .pl = "WEJDŹ",
    .it = "ENTRA",
    .he = "כניסה",
    .ar = "دخول",
    .ja = "参加",
    .id = "MASUK",
};

// Asks without saying about what, so it needs the subtitle beside it to name the cost.
constexpr Row champions_quiz_are_you_sure_title{
    .en = "ARE YOU SURE?",
    .fr = "ÊTES-VOUS SÛR?",
    .de = "SIND SIE SICHER?",
    .es = "¿SEGURO?",
    .pt = "TEM CERTEZA?",
    .ru = "ВЫ УВЕРЕНЫ?",
    .pl = "NA PEWNO?",
    .it = "CONFERMI?",
    .he = "בטוחים?",
    .ar = "هل أنت متأكد؟",
    .ja = "よろしいですか？",
    .id = "KAMU YAKIN?",
};

// The 1 is part of the text, and Arabic spells it out as "one heart", so another cost means
// editing the row in each language. A single digit reversed is itself, so Hebrew comes out right
// even with Localize.
constexpr Row champions_quiz_are_you_sure_subtitle{
    .en = "YOU WILL LOSE 1 LIFE",
    .fr = "VOUS PERDREZ 1 VIE",
    .de = "SIE VERLIEREN 1 LEBEN",
    .es = "PERDERÁS 1 VIDA",
    .pt = "VOCÊ VAI PERDER 1 VIDA",
    .ru = "ВЫ ПОТЕРЯЕТЕ 1 ЖИЗНЬ",
    .pl = "STRACISZ 1 ŻYCIE",
    .it = "PERDERAI 1 VITA",
    .he = "תאבדו לב 1",
    .ar = "ستخسر قلبا واحدا",
    .ja = "ライフを1つ失います",
    .id = "KAMU AKAN KEHILANGAN 1 NYAWA",
};

// Answers the title by naming the act, so this is the button that accepts the lost life.
constexpr Row champions_quiz_are_you_sure_button{
    .en = "QUIT",
    .fr = "QUITTER",
    .de = "BEENDEN",
    .es = "SALIR",
    .pt = "SAIR",
    .ru = "ВЫЙТИ",
    .pl = "WYJDŹ",
    .it = "ESCI",
    .he = "יציאה",
    .ar = "خروج",
    .ja = "やめる",
    .id = "KELUAR",
};

// All twelve texts end in a space. Localize puts nothing between its parts, so trimming the space
// would glue an added text to the last word.
constexpr Row champions_quiz_complete_description{
    .en = "YOU FINISHED ALL THE QUESTIONS! COME BACK TOMORROW ",
    .fr = "VOUS AVEZ FINI TOUTES LES QUESTIONS! REVENEZ DEMAIN ",
    .de = "SIE HABEN ALLE FRAGEN GESCHAFFT! KOMMEN SIE MORGEN WIEDER ",
    .es = "¡HAS TERMINADO TODAS LAS PREGUNTAS! VUELVE MAÑANA ",
    .pt = "VOCÊ TERMINOU TODAS AS PERGUNTAS! VOLTE AMANHÃ ",
    .ru = "ВЫ ОТВЕТИЛИ НА ВСЕ ВОПРОСЫ! ВОЗВРАЩАЙТЕСЬ ЗАВТРА ",
    .pl = "TO JUŻ WSZYSTKIE PYTANIA! WRÓĆ JUTRO ",
    .it = "HAI FINITO TUTTE LE DOMANDE! TORNA DOMANI ",
    .he = "סיימתם את כל השאלות! חזרו מחר ",
    .ar = "لقد أنهيت كل الأسئلة! عد غدا ",
    .ja = "全問終了！また明日挑戦してね ",
    .id = "SEMUA PERTANYAAN SELESAI! KEMBALI LAGI BESOK ",
};

// With 3, English reads "PLAY 3 MORE QUESTIONS TODAY!". The words around the number are the same
// for each value, and its place differs by language, so it cannot be added as a suffix instead.
constexpr Row champions_quiz_complete_info{
    .en = "PLAY {0} MORE QUESTIONS TODAY!",
    .fr = "JOUEZ {0} AUTRES QUESTIONS AUJOURD'HUI!",
    .de = "SPIELEN SIE NOCH HEUTE {0} WEITERE FRAGEN!",
    .es = "¡JUEGA {0} PREGUNTAS MÁS HOY!",
    .pt = "JOGUE MAIS {0} PERGUNTAS HOJE!",
    .ru = "ИГРАЙТЕ ЕЩЕ {0} ВОПРОСОВ СЕГОДНЯ!",
    .pl = "ZAGRAJ W {0} KOLEJNYCH PYTAŃ JUŻ DZIŚ!",
    .it = "FAI ALTRE {0} DOMANDE OGGI!",
    .he = "נחשו {0} שאלות נוספות היום!",
    .ar = "العب {0} أسئلة أخرى اليوم!",
    .ja = "今日はさらに{0}の質問をしてください！",
    .id = "MAINKAN {0} PERTANYAAN LAGI HARI INI!",
};

// Carries on from a text shown before it, hence the "or". It does not mention a video, so the
// price of the extra question has to be shown by other means.
constexpr Row champions_quiz_complete_or_watch_video{
    .en = "OR PLAY 1 MORE",
    .fr = "OU JOUEZ-EN 1 DE PLUS",
    .de = "ODER NOCH 1 SPIELEN",
    .es = "O JUEGA 1 MÁS",
    .pt = "OU JOGUE MAIS 1",
    .ru = "ИЛИ СЫГРАЙТЕ ЕЩЁ 1",
    .pl = "LUB ZAGRAJ JESZCZE 1",
    .it = "O GIOCANE ANCORA 1",
    .he = "או שחקו עוד 1",
    .ar = "أو العب سؤالا آخر",
    .ja = "またはもう1問プレイ",
    .id = "ATAU MAIN 1 LAGI",
};

} // namespace pennaro::Languagecontroller
