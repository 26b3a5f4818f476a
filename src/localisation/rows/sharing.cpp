/*
 * Provides the messages a player sends to other people: a shared guess, a plea for help with a
 * flag, and an invitation to the game. Each ends in an arrow that points at what comes next, so
 * the texts are meant to have something appended. They end differently, though: the first two stop
 * right at the arrow, while the third already includes a space after it. Code that appends to them
 * has to allow for this, or the result has a missing or a doubled gap.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

// Each translation contains {0} exactly once, as the slot for the guess. Filled with FRANCE, the
// English text starts "Check Out My Latest Guess - FRANCE. Click Here". A translation that lost
// the slot would still compile and would simply omit the guess. The German and Arabic texts put
// the game's name in straight double quotes, which need the backslash in the source; the backslash
// is not part of the message. The other quotation marks used here need no escape.
constexpr Row share_text{
    .en = "Check Out My Latest Guess - {0}. Click Here To Download The Game And Let's Start Playing 'Pennaro' Together :) -->",
    .fr = "Découvrez ma dernière supposition - {0}. Cliquez ici pour télécharger le jeu et commençons à jouer au «Pennaro» :) ->",
    .de = "Schauen Sie sich meine neueste Vermutung an - {0}. Klicken Sie hier, um das Spiel herunterzuladen und gemeinsam mit dem Spielen von \"Pennaro\" zu spielen :) ->",
    .es = "Mira mi última suposición - {0}. Haga clic aquí para descargar el juego y comencemos a jugar 'Pennaro' juntos :) ->",
    .pt = "Confira meu último palpite - {0}. Clique aqui para baixar o jogo e vamos começar a jogar 'Pennaro' juntos :) ->",
    .ru = "Проверьте мое последнее предположение - {0}. Нажмите здесь, чтобы загрузить игру, и давайте начнем играть в «Pennaro» :) ->",
    .pl = "Sprawdź moje najnowsze przypuszczenie - {0}. Kliknij tutaj, aby pobrać grę i zacznijmy grać razem „Pennaro” :) ->",
    .it = "Dai un'occhiata alla mia ultima ipotesi - {0}. Clicca qui per scaricare il gioco e iniziamo a giocare a 'Pennaro' insieme :) ->",
    .he = "עיין בניחוש האחרון שלי - {0}. לחץ כאן כדי להוריד את המשחק ובואו נתחיל לשחק 'Pennaro' יחד :) ->",
    .ar = "تحقق من أحدث تخمين بلدي - {0}. انقر هنا لتنزيل اللعبة ودعنا نبدأ في تشغيل \"Pennaro\" معًا :) ->",
    .ja = "私の最新の推測 -  {0}をチェックしてください。ここをクリックしてゲームをダウンロードして、「Pennaro」を一緒にプレイし始めましょう:)  - >",
    .id = "Lihat tebakan terbaru saya - {0}. Klik di sini untuk mengunduh game dan mari kita mulai bermain 'Pennaro' bersama -sama :) ->",
};

// Has no slot, so the message itself does not say which flag is meant. Both emoji lie outside the
// Basic Multilingual Plane and take four bytes each in UTF-8, so cutting or counting this text by
// bytes can split a character. The game's name stays in Latin letters in all languages, which puts
// left-to-right text inside the Hebrew and Arabic lines.
constexpr Row ask_a_friend_text{
    .en = "🚩 Help me guess this flag! 🧐 I'm stuck on this Pennaro! Can you help me figure it out? For download -->",
    .fr = "🚩 Aide-moi à deviner ce drapeau! 🧐 Je sèche sur Pennaro! Tu peux m'aider à trouver? Pour télécharger -->",
    .de = "🚩 Hilf mir, diese Flagge zu erraten! 🧐 Ich komme bei Pennaro nicht weiter! Weißt du die Lösung? Zum Download -->",
    .es = "🚩 ¡Ayúdame a adivinar esta bandera! 🧐 ¡Me he atascado en Pennaro! ¿Me ayudas a resolverlo? Para descargar -->",
    .pt = "🚩 Me ajude a adivinhar esta bandeira! 🧐 Empaquei no Pennaro! Você me ajuda a descobrir? Para baixar -->",
    .ru = "🚩 Помоги угадать этот флаг! 🧐 Не могу пройти вопрос в Pennaro! Подскажешь ответ? Скачать -->",
    .pl = "🚩 Pomóż mi odgadnąć tę flagę! 🧐 Nie mogę ruszyć dalej w Pennaro! Pomożesz? Pobierz -->",
    .it = "🚩 Aiutami a indovinare questa bandiera! 🧐 Non riesco ad andare avanti in Pennaro! Mi dai una mano? Per scaricare -->",
    .he = "🚩 עזרו לי לנחש את הדגל הזה! 🧐 נתקעתי ב-Pennaro! תוכלו לעזור לי לפתור? להורדה -->",
    .ar = "🚩 ساعدني في تخمين هذا العلم! 🧐 لقد علقت في Pennaro! هل يمكنك مساعدتي؟ للتنزيل -->",
    .ja = "🚩 この国旗を当てるのを手伝って！ 🧐 Pennaroで行き詰まっています！答えがわかる？ダウンロードはこちら -->",
    .id = "🚩 Bantu aku menebak bendera ini! 🧐 Aku buntu di Pennaro! Bisa bantu cari jawabannya? Unduh di sini -->",
};

// The space after the arrow is part of all twelve texts, so an address can be appended directly.
constexpr Row store_whatsapp{
    .en = "Check out this game and play with me ---> ",
    .fr = "Découvrez ce jeu et jouez avec moi ---> ",
    .de = "Schauen Sie sich dieses Spiel an und spielen Sie mit mir ---> ",
    .es = "Mira este juego y juega conmigo ---> ",
    .pt = "Confira este jogo e jogue comigo ---> ",
    .ru = "Зацени эту игру и поиграй со мной ---> ",
    .pl = "Sprawdź tę grę i zagraj ze mną ---> ",
    .it = "Dai un'occhiata a questo gioco e gioca con me ---> ",
    .he = "בדקו את המשחק הזה ושחקו איתי ---> ",
    .ar = "تحقق من هذه اللعبة واللعب معي ---> ",
    .ja = "このゲームをチェックして一緒に遊んでください ---> ",
    .id = "Lihat game ini dan mainkan dengan saya ---> ",
};

} // namespace pennaro::Languagecontroller
