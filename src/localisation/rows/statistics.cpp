/*
 * Labels the statistics screen, from its title down to the button that leaves it. The rows between
 * those two are captions for figures and hold neither a slot nor a colon, so the value and any
 * separator have to be drawn apart from the text. Because the captions share nouns and grammar,
 * rewording one of them can require changes in its neighbours.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

constexpr Row settings_statistics{
    .en = "STATISTICS",
    .fr = "STATISTIQUES",
    .de = "STATISTIK",
    .es = "ESTADÍSTICAS",
    .pt = "ESTATÍSTICAS",
    .ru = "СТАТИСТИКА",
    .pl = "STATYSTYKI",
    .it = "STATISTICHE",
    .he = "סטטיסטיקה",
    .ar = "الإحصائيات",
    .ja = "プレイ記録",
    .id = "STATISTIK",
};

// Sets the noun that the two captions after it refer to without repeating it.
constexpr Row settings_statistics_total_questions{
    .en = "TOTAL QUESTIONS",
    .fr = "TOTAL DES QUESTIONS",
    .de = "FRAGEN INSGESAMT",
    .es = "TOTAL DE PREGUNTAS",
    .pt = "TOTAL DE PERGUNTAS",
    .ru = "ВСЕГО ВОПРОСОВ",
    .pl = "WSZYSTKIE PYTANIA",
    .it = "DOMANDE TOTALI",
    .he = "סך כל השאלות",
    .ar = "إجمالي الأسئلة",
    .ja = "全問題数",
    .id = "TOTAL PERTANYAAN",
};

// In French, Spanish, Portuguese and Italian the participle is feminine plural to agree with
// "questions" in settings_statistics_total_questions. A masculine noun there would call for new
// endings here.
constexpr Row settings_statistics_solved{
    .en = "SOLVED",
    .fr = "RÉSOLUES",
    .de = "GELÖST",
    .es = "RESUELTAS",
    .pt = "RESOLVIDAS",
    .ru = "РЕШЕНО",
    .pl = "ROZWIĄZANE",
    .it = "RISOLTE",
    .he = "נפתרו",
    .ar = "المحلولة",
    .ja = "正解済み",
    .id = "TERJAWAB",
};

// Several languages say "not yet solved" or "still to solve" rather than a plain negative, which
// suits questions that remain open.
constexpr Row settings_statistics_unsolved{
    .en = "UNSOLVED",
    .fr = "NON RÉSOLUES",
    .de = "UNGELÖST",
    .es = "SIN RESOLVER",
    .pt = "NÃO RESOLVIDAS",
    .ru = "НЕ РЕШЕНО",
    .pl = "NIEROZWIĄZANE",
    .it = "DA RISOLVERE",
    .he = "טרם נפתרו",
    .ar = "غير المحلولة",
    .ja = "未正解",
    .id = "BELUM TERJAWAB",
};

// The Japanese text means a rate of completion, so it expects a share rather than a bare count. No
// percent sign is included in any language.
constexpr Row settings_statistics_game_progress{
    .en = "GAME PROGRESS",
    .fr = "PROGRESSION",
    .de = "SPIELFORTSCHRITT",
    .es = "PROGRESO DEL JUEGO",
    .pt = "PROGRESSO DO JOGO",
    .ru = "ПРОГРЕСС ИГРЫ",
    .pl = "POSTĘP W GRZE",
    .it = "PROGRESSI DI GIOCO",
    .he = "התקדמות במשחק",
    .ar = "التقدم في اللعبة",
    .ja = "達成率",
    .id = "KEMAJUAN GAME",
};

// Only the English text says "total"; the figure is nevertheless the same caption's value in each
// language, so it should stay an overall count.
constexpr Row settings_statistics_hints_used{
    .en = "TOTAL HINTS USED",
    .fr = "INDICES UTILISÉS",
    .de = "GENUTZTE TIPPS",
    .es = "PISTAS USADAS",
    .pt = "DICAS USADAS",
    .ru = "ВЗЯТО ПОДСКАЗОК",
    .pl = "UŻYTE PODPOWIEDZI",
    .it = "AIUTI USATI",
    .he = "רמזים שנוצלו",
    .ar = "التلميحات المستخدمة",
    .ja = "使ったヒント",
    .id = "PETUNJUK TERPAKAI",
};

// Russian puts the noun in the genitive plural, the form used for counted things, as it does in
// the captions for questions, hints and levels. They read properly beside a number, less so as
// plain headings.
constexpr Row settings_statistics_fails{
    .en = "FAILED ATTEMPTS",
    .fr = "ESSAIS MANQUÉS",
    .de = "FEHLVERSUCHE",
    .es = "INTENTOS FALLIDOS",
    .pt = "TENTATIVAS ERRADAS",
    .ru = "НЕУДАЧНЫХ ПОПЫТОК",
    .pl = "NIEUDANE PRÓBY",
    .it = "TENTATIVI FALLITI",
    .he = "ניסיונות שגויים",
    .ar = "المحاولات الخاطئة",
    .ja = "ミスの回数",
    .id = "PERCOBAAN GAGAL",
};

// LEVEL in the German text is already the plural.
constexpr Row settings_statistics_levels_completed{
    .en = "LEVELS COMPLETED",
    .fr = "NIVEAUX TERMINÉS",
    .de = "GESCHAFFTE LEVEL",
    .es = "NIVELES COMPLETADOS",
    .pt = "NÍVEIS CONCLUÍDOS",
    .ru = "ПРОЙДЕНО УРОВНЕЙ",
    .pl = "UKOŃCZONE POZIOMY",
    .it = "LIVELLI COMPLETATI",
    .he = "שלבים שהושלמו",
    .ar = "المستويات المكتملة",
    .ja = "クリアしたレベル",
    .id = "LEVEL SELESAI",
};

constexpr Row settings_statistics_back_button{
    .en = "BACK",
    .fr = "RETOUR",
    .de = "ZURÜCK",
    .es = "VOLVER",
    .pt = "VOLTAR",
    .ru = "НАЗАД",
    .pl = "WRÓĆ",
    .it = "INDIETRO",
    .he = "חזרה",
    .ar = "رجوع",
    .ja = "戻る",
    .id = "KEMBALI",
};

} // namespace pennaro::Languagecontroller
