/*
 * Tells the player that something outside the game's rules is in the way: the connection, a video
 * or the storage. Each row can be shown by Localize as it stands, since none has a "{0}" to fill
 * and the Hebrew texts hold no digits or Latin letters that would need reversing.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

// Italian says "you are offline" and Japanese "cannot connect": the languages match in meaning,
// not word for word.
constexpr Row no_internet_title{
    .en = "NO INTERNET",
    .fr = "PAS DE CONNEXION",
    .de = "KEIN INTERNET",
    .es = "SIN INTERNET",
    .pt = "SEM INTERNET",
    .ru = "НЕТ ИНТЕРНЕТА",
    .pl = "BRAK INTERNETU",
    .it = "SEI OFFLINE",
    .he = "אין אינטרנט",
    .ar = "لا يوجد إنترنت",
    .ja = "接続できません",
    .id = "TIDAK ADA INTERNET",
};

// Gives the player a step to take at their own end, so it does not fit a failure on a server.
constexpr Row no_internet_description{
    .en = "PLEASE CHECK YOUR INTERNET CONNECTION",
    .fr = "VEUILLEZ VÉRIFIER VOTRE CONNEXION INTERNET",
    .de = "BITTE PRÜFEN SIE IHRE INTERNETVERBINDUNG",
    .es = "COMPRUEBA TU CONEXIÓN A INTERNET",
    .pt = "VERIFIQUE SUA CONEXÃO COM A INTERNET",
    .ru = "ПРОВЕРЬТЕ ПОДКЛЮЧЕНИЕ К ИНТЕРНЕТУ",
    .pl = "SPRAWDŹ POŁĄCZENIE Z INTERNETEM",
    .it = "CONTROLLA LA CONNESSIONE A INTERNET",
    .he = "אנא בדקו את החיבור לאינטרנט",
    .ar = "يرجى التحقق من اتصالك بالإنترنت",
    .ja = "インターネット接続を確認してください",
    .id = "PERIKSA KONEKSI INTERNETMU",
};

// The same words as no_ads_available_button, held in a row apart, so either notice can be reworded
// alone.
constexpr Row no_internet_try_again{
    .en = "TRY AGAIN",
    .fr = "RÉESSAYER",
    .de = "NOCH EINMAL",
    .es = "REINTENTAR",
    .pt = "TENTAR DE NOVO",
    .ru = "ПОВТОРИТЬ",
    .pl = "PONÓW PRÓBĘ",
    .it = "RIPROVA",
    .he = "נסו שוב",
    .ar = "حاول مجددا",
    .ja = "再試行",
    .id = "COBA LAGI",
};

// Says "video" in each language and does not call it an ad, whatever the row's name says.
constexpr Row no_ads_available_title{
    .en = "NO VIDEO AVAILABLE",
    .fr = "AUCUNE VIDÉO DISPONIBLE",
    .de = "KEIN VIDEO VERFÜGBAR",
    .es = "NO HAY VÍDEOS",
    .pt = "NENHUM VÍDEO DISPONÍVEL",
    .ru = "ВИДЕО НЕДОСТУПНО",
    .pl = "BRAK DOSTĘPNYCH FILMÓW",
    .it = "NESSUN VIDEO DISPONIBILE",
    .he = "אין סרטון זמין",
    .ar = "لا يتوفر فيديو",
    .ja = "動画がありません",
    .id = "VIDEO TIDAK TERSEDIA",
};

// Offers another try, not a way out, so it does not fit a button that merely closes the notice.
constexpr Row no_ads_available_button{
    .en = "TRY AGAIN",
    .fr = "RÉESSAYER",
    .de = "NOCH EINMAL",
    .es = "REINTENTAR",
    .pt = "TENTAR DE NOVO",
    .ru = "ПОВТОРИТЬ",
    .pl = "PONÓW PRÓBĘ",
    .it = "RIPROVA",
    .he = "נסו שוב",
    .ar = "حاول مجددا",
    .ja = "再試行",
    .id = "COBA LAGI",
};

// Says that progress cannot be saved, not that it is lost, and points to the storage, so it fits a
// failed write and not a failed load. In Hebrew each full stop is a run of one, which
// FixRTLNumbers leaves as it is.
constexpr Row save_failed_notice{
    .en = "YOUR PROGRESS CANNOT BE SAVED. PLEASE CHECK YOUR STORAGE.",
    .fr = "VOTRE PROGRESSION NE PEUT PAS ÊTRE ENREGISTRÉE. VÉRIFIEZ VOTRE STOCKAGE.",
    .de = "DEIN FORTSCHRITT KANN NICHT GESPEICHERT WERDEN. BITTE PRÜFE DEINEN SPEICHER.",
    .es = "NO SE PUEDE GUARDAR TU PROGRESO. COMPRUEBA TU ALMACENAMIENTO.",
    .pt = "NÃO É POSSÍVEL SALVAR SEU PROGRESSO. VERIFIQUE SEU ARMAZENAMENTO.",
    .ru = "НЕ УДАЁТСЯ СОХРАНИТЬ ПРОГРЕСС. ПРОВЕРЬТЕ ХРАНИЛИЩЕ.",
    .pl = "NIE MOŻNA ZAPISAĆ POSTĘPÓW. SPRAWDŹ PAMIĘĆ URZĄDZENIA.",
    .it = "IMPOSSIBILE SALVARE I TUOI PROGRESSI. CONTROLLA LA MEMORIA.",
    .he = "לא ניתן לשמור את ההתקדמות שלכם. אנא בדקו את האחסון.",
    .ar = "تعذر حفظ تقدمك. يرجى التحقق من مساحة التخزين.",
    .ja = "進行状況を保存できません。ストレージを確認してください。",
    .id = "PROGRESMU TIDAK DAPAT DISIMPAN. PERIKSA PENYIMPANANMU.",
};

} // namespace pennaro::Languagecontroller
