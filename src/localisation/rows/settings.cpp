/*
 * Supplies the wording for the settings screen, the confirmation before a game reset, the links to
 * the legal texts and the form for writing to the team. The reset texts work as a set: an entry, a
 * question, and two answers to that question. The rows are independent constants, so terms that
 * should agree between them agree only because the strings were written that way.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

constexpr Row settings_title{
    .en = "SETTINGS",
    .fr = "PARAMÈTRES",
    .de = "EINSTELLUNGEN",
    .es = "AJUSTES",
    .pt = "CONFIGURAÇÕES",
    .ru = "НАСТРОЙКИ",
    .pl = "USTAWIENIA",
    .it = "IMPOSTAZIONI",
    .he = "הגדרות",
    .ar = "الإعدادات",
    .ja = "設定",
    .id = "PENGATURAN",
};

constexpr Row settings_reset_game{
    .en = "RESET GAME",
    .fr = "RÉINITIALISER LE JEU",
    .de = "SPIEL ZURÜCKSETZEN",
    .es = "REINICIAR JUEGO",
    .pt = "REINICIAR JOGO",
    .ru = "СБРОСИТЬ ИГРУ",
    .pl = "ZRESETUJ GRĘ",
    .it = "AZZERA IL GIOCO",
    .he = "איפוס המשחק",
    .ar = "إعادة ضبط اللعبة",
    .ja = "ゲームをリセット",
    .id = "ATUR ULANG GAME",
};

// Question marks follow each script: Spanish opens with an inverted mark, Arabic uses its mirrored
// one and Japanese the full-width one. A font for these languages needs those glyphs too.
constexpr Row settings_reset_game_description{
    .en = "ARE YOU SURE YOU WANT TO RESET THE GAME?",
    .fr = "VOULEZ-VOUS VRAIMENT RÉINITIALISER LE JEU?",
    .de = "MÖCHTEN SIE DAS SPIEL WIRKLICH ZURÜCKSETZEN?",
    .es = "¿SEGURO QUE QUIERES REINICIAR EL JUEGO?",
    .pt = "TEM CERTEZA DE QUE QUER REINICIAR O JOGO?",
    .ru = "ВЫ ТОЧНО ХОТИТЕ СБРОСИТЬ ИГРУ?",
    .pl = "CZY NA PEWNO CHCESZ ZRESETOWAĆ GRĘ?",
    .it = "VUOI DAVVERO AZZERARE IL GIOCO?",
    .he = "בטוחים שברצונכם לאפס את המשחק?",
    .ar = "هل تريد حقا إعادة ضبط اللعبة؟",
    .ja = "本当にゲームをリセットしますか？",
    .id = "YAKIN INGIN MENGATUR ULANG GAME?",
};

// Repeats the verb of the question in settings_reset_game_description, for example AZZERARE and
// AZZERA in Italian, so that the answer plainly matches what was asked. Change the verb in both
// rows and in settings_reset_game together.
constexpr Row settings_reset_game_reset_button{
    .en = "RESET",
    .fr = "RÉINITIALISER",
    .de = "ZURÜCKSETZEN",
    .es = "REINICIAR",
    .pt = "REINICIAR",
    .ru = "СБРОСИТЬ",
    .pl = "RESETUJ",
    .it = "AZZERA",
    .he = "איפוס",
    .ar = "إعادة الضبط",
    .ja = "リセット",
    .id = "ATUR ULANG",
};

// Translated by sense and not word for word: Portuguese says "not now", for instance. It has to
// read as a refusal of the reset.
constexpr Row settings_reset_game_no_button{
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

// A free-standing label, shortened in several languages. It cannot replace accept_policy_policy,
// whose Russian and Polish forms are inflected to fit inside a sentence.
constexpr Row settings_privacy_policy{
    .en = "PRIVACY POLICY",
    .fr = "CONFIDENTIALITÉ",
    .de = "DATENSCHUTZ",
    .es = "PRIVACIDAD",
    .pt = "PRIVACIDADE",
    .ru = "КОНФИДЕНЦИАЛЬНОСТЬ",
    .pl = "POLITYKA PRYWATNOŚCI",
    .it = "PRIVACY",
    .he = "מדיניות פרטיות",
    .ar = "سياسة الخصوصية",
    .ja = "プライバシーポリシー",
    .id = "KEBIJAKAN PRIVASI",
};

// Matches accept_policy_terms except in Hebrew, where that row uses the definite form.
constexpr Row settings_terms_of_use{
    .en = "TERMS OF USE",
    .fr = "CONDITIONS D'UTILISATION",
    .de = "NUTZUNGSBEDINGUNGEN",
    .es = "TÉRMINOS DE USO",
    .pt = "TERMOS DE USO",
    .ru = "УСЛОВИЯ ИСПОЛЬЗОВАНИЯ",
    .pl = "REGULAMIN",
    .it = "TERMINI D'USO",
    .he = "תנאי שימוש",
    .ar = "شروط الاستخدام",
    .ja = "利用規約",
    .id = "KETENTUAN PENGGUNAAN",
};

constexpr Row write_to_us_title{
    .en = "WRITE TO US",
    .fr = "ÉCRIVEZ-NOUS",
    .de = "SCHREIBEN SIE UNS",
    .es = "ESCRÍBENOS",
    .pt = "FALE CONOSCO",
    .ru = "НАПИШИТЕ НАМ",
    .pl = "NAPISZ DO NAS",
    .it = "SCRIVICI",
    .he = "כתבו לנו",
    .ar = "راسلنا",
    .ja = "お問い合わせ",
    .id = "HUBUNGI KAMI",
};

// A prompt for an empty input, so some languages say "your message" or "write here" instead of
// translating "enter text".
constexpr Row write_to_us_enter{
    .en = "ENTER TEXT",
    .fr = "VOTRE MESSAGE",
    .de = "TEXT EINGEBEN",
    .es = "ESCRIBE AQUÍ",
    .pt = "DIGITE O TEXTO",
    .ru = "ВВЕДИТЕ ТЕКСТ",
    .pl = "WPISZ TEKST",
    .it = "SCRIVI QUI",
    .he = "הקלידו טקסט",
    .ar = "أدخل النص",
    .ja = "メッセージを入力",
    .id = "TULIS PESAN",
};

} // namespace pennaro::Languagecontroller
