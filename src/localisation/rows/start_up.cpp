/*
 * Contains the texts for the first steps of the game: loading, consent to the terms, and the
 * choice of country and language. One row is not for display at all but gives the code of the
 * language it is read in. The consent sentence is split into four rows, which read in the order
 * accept_policy, accept_policy_terms, accept_policy_and, accept_policy_policy.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

// Each value equals the name of its own member, so reading this row like any other text tells
// which language is active: the French entry gives "fr". These are identifiers and must not be
// translated or put in capitals.
constexpr Row language_code{
    .en = "en",
    .fr = "fr",
    .de = "de",
    .es = "es",
    .pt = "pt",
    .ru = "ru",
    .pl = "pl",
    .it = "it",
    .he = "he",
    .ar = "ar",
    .ja = "ja",
    .id = "id",
};

constexpr Row loading_splash_screen{
    .en = "LOADING...",
    .fr = "CHARGEMENT...",
    .de = "LÄDT...",
    .es = "CARGANDO...",
    .pt = "CARREGANDO...",
    .ru = "ЗАГРУЗКА...",
    .pl = "WCZYTYWANIE...",
    .it = "CARICAMENTO...",
    .he = "טוען...",
    .ar = "جار التحميل...",
    .ja = "読み込み中...",
    .id = "MEMUAT...",
};

// The last word is inflected for the terms that follow it: NOS, NUESTROS and NASZ agree with the
// first document named. Putting the privacy policy first would break the grammar in several
// languages. The closing space separates this part from the next.
constexpr Row accept_policy{
    .en = "BY CHOOSING TO CONTINUE, YOU AGREE TO OUR ",
    .fr = "EN CONTINUANT, VOUS ACCEPTEZ NOS ",
    .de = "WENN SIE FORTFAHREN, AKZEPTIEREN SIE UNSERE ",
    .es = "AL CONTINUAR, ACEPTAS NUESTROS ",
    .pt = "AO CONTINUAR, VOCÊ ACEITA NOSSOS ",
    .ru = "ПРОДОЛЖАЯ, ВЫ ПРИНИМАЕТЕ НАШИ ",
    .pl = "KONTYNUUJĄC, AKCEPTUJESZ NASZ ",
    .it = "CONTINUANDO, ACCETTI I NOSTRI ",
    .he = "בבחירה להמשיך, אתם מאשרים את ",
    .ar = "بالمتابعة، فإنك توافق على ",
    .ja = "続行すると、以下に同意したことになります ",
    .id = "DENGAN MELANJUTKAN, KAMU MENYETUJUI ",
};

constexpr Row accept_policy_terms{
    .en = "TERMS OF USE",
    .fr = "CONDITIONS D'UTILISATION",
    .de = "NUTZUNGSBEDINGUNGEN",
    .es = "TÉRMINOS DE USO",
    .pt = "TERMOS DE USO",
    .ru = "УСЛОВИЯ ИСПОЛЬЗОВАНИЯ",
    .pl = "REGULAMIN",
    .it = "TERMINI D'USO",
    .he = "תנאי השימוש",
    .ar = "شروط الاستخدام",
    .ja = "利用規約",
    .id = "KETENTUAN PENGGUNAAN",
};

// Russian and Polish use the accusative here, as the object of "accept", so these forms would look
// wrong as a heading.
constexpr Row accept_policy_policy{
    .en = "PRIVACY POLICY",
    .fr = "POLITIQUE DE CONFIDENTIALITÉ",
    .de = "DATENSCHUTZERKLÄRUNG",
    .es = "POLÍTICA DE PRIVACIDAD",
    .pt = "POLÍTICA DE PRIVACIDADE",
    .ru = "ПОЛИТИКУ КОНФИДЕНЦИАЛЬНОСТИ",
    .pl = "POLITYKĘ PRYWATNOŚCI",
    .it = "INFORMATIVA SULLA PRIVACY",
    .he = "מדיניות הפרטיות",
    .ar = "سياسة الخصوصية",
    .ja = "プライバシーポリシー",
    .id = "KEBIJAKAN PRIVASI",
};

// Has no space on either side, so whoever joins the parts must add them. The Hebrew word also
// repeats the object marker that ends accept_policy, and the two should be changed together.
constexpr Row accept_policy_and{
    .en = "AND",
    .fr = "ET",
    .de = "UND",
    .es = "Y",
    .pt = "E",
    .ru = "И",
    .pl = "I",
    .it = "E",
    .he = "ואת",
    .ar = "و",
    .ja = "および",
    .id = "DAN",
};

constexpr Row accept_policy_button{
    .en = "ACCEPT",
    .fr = "ACCEPTER",
    .de = "AKZEPTIEREN",
    .es = "ACEPTAR",
    .pt = "ACEITAR",
    .ru = "ПРИНЯТЬ",
    .pl = "AKCEPTUJĘ",
    .it = "ACCETTA",
    .he = "אישור",
    .ar = "قبول",
    .ja = "同意する",
    .id = "SETUJU",
};

// In Spanish and Hebrew this is the same word as accept_policy_button, although most other
// languages differ.
constexpr Row choose_country_button{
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

constexpr Row choose_language_title{
    .en = "CHOOSE LANGUAGE",
    .fr = "CHOISIR LA LANGUE",
    .de = "SPRACHE WÄHLEN",
    .es = "ELIGE UN IDIOMA",
    .pt = "ESCOLHA O IDIOMA",
    .ru = "ВЫБЕРИТЕ ЯЗЫК",
    .pl = "WYBIERZ JĘZYK",
    .it = "SCEGLI LA LINGUA",
    .he = "בחירת שפה",
    .ar = "اختر اللغة",
    .ja = "言語を選択",
    .id = "PILIH BAHASA",
};

} // namespace pennaro::Languagecontroller
