/*
 * Holds titles and descriptions, in pairs, that call back a player who is away. Unlike the
 * capitals of the interface rows they are in mixed case, many with emoji, and they make promises:
 * full lives, a wheel that is ready, coins already sent. Entry copies out the text of the language
 * current at that moment, so one fetched ahead of time keeps that language after a switch. Hebrew
 * and Arabic leave Entry in reading order, neither reversed nor shaped.
 */
#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

// Says that the lives are full, which is true until the next one is lost. The heart is two code
// points, U+2764 and U+FE0F, six bytes in UTF-8, so the English title takes 30 bytes: 6 + 1 + 16 +
// 1 + 6. A cut by bytes could split the heart.
constexpr Row notification_hearts_refill_title{
    .en = "❤️ Hearts Refilled! ❤️",
    .fr = "❤️ Vies rechargées! ❤️",
    .de = "❤️ Herzen aufgefüllt! ❤️",
    .es = "❤️ ¡Vidas recargadas! ❤️",
    .pt = "❤️ Vidas recarregadas! ❤️",
    .ru = "❤️ Жизни восстановлены! ❤️",
    .pl = "❤️ Życia odnowione! ❤️",
    .it = "❤️ Vite ricaricate! ❤️",
    .he = "❤️ הלבבות התמלאו! ❤️",
    .ar = "❤️ امتلأت القلوب! ❤️",
    .ja = "❤️ ライフが全回復！ ❤️",
    .id = "❤️ Nyawa Terisi Penuh! ❤️",
};

// A question and not news, so the title has to carry the reason for the reminder.
// notification_day7ghost_title asks the same in every language, as a separate copy.
constexpr Row notification_hearts_refill_description{
    .en = "Can You Guess The Flag?",
    .fr = "Saurez-vous deviner le drapeau?",
    .de = "Erraten Sie die Flagge?",
    .es = "¿Puedes adivinar la bandera?",
    .pt = "Consegue adivinhar a bandeira?",
    .ru = "Сможете угадать флаг?",
    .pl = "Odgadniesz tę flagę?",
    .it = "Riesci a indovinare la bandiera?",
    .he = "תצליחו לנחש את הדגל?",
    .ar = "هل يمكنك تخمين العلم؟",
    .ja = "この国旗、わかるかな？",
    .id = "Bisakah Kamu Menebak Benderanya?",
};

// Says that the wheel is ready, so it is true only once a spin can be had. The same emoji stands
// at both ends, so the title is framed alike in either reading direction.
constexpr Row notification_lucky_wheel_title{
    .en = "🎰 Lucky Wheel Is Ready! 🎰",
    .fr = "🎰 La roue de la chance est prête! 🎰",
    .de = "🎰 Das Glücksrad ist bereit! 🎰",
    .es = "🎰 ¡La ruleta de la suerte está lista! 🎰",
    .pt = "🎰 A roleta da sorte está pronta! 🎰",
    .ru = "🎰 Колесо удачи готово! 🎰",
    .pl = "🎰 Koło szczęścia czeka! 🎰",
    .it = "🎰 La ruota fortunata è pronta! 🎰",
    .he = "🎰 גלגל המזל מוכן! 🎰",
    .ar = "🎰 عجلة الحظ جاهزة! 🎰",
    .ja = "🎰 ラッキールーレットの準備完了！ 🎰",
    .id = "🎰 Roda Keberuntungan Sudah Siap! 🎰",
};

// Promises prizes that help with guessing flags but names none, so they can be changed as long as
// they serve that end.
constexpr Row notification_lucky_wheel_description{
    .en = "Feeling Lucky? Spin The Wheel And Win Prizes To Help You Guess More Flags!",
    .fr = "C'est votre jour de chance? Tournez la roue et gagnez de quoi deviner plus de drapeaux!",
    .de = "Ist heute Ihr Glückstag? Drehen Sie am Rad und gewinnen Sie Preise, um mehr Flaggen zu erraten!",
    .es = "¿Te sientes con suerte? ¡Gira la ruleta y gana premios para adivinar más banderas!",
    .pt = "Está com sorte? Gire a roleta e ganhe prêmios para adivinhar mais bandeiras!",
    .ru = "Верите в удачу? Крутите колесо и выигрывайте призы, чтобы угадать больше флагов!",
    .pl = "Czujesz, że masz szczęście? Zakręć kołem i wygraj nagrody, które pomogą odgadnąć więcej flag!",
    .it = "È il tuo giorno fortunato? Gira la ruota e vinci premi per indovinare altre bandiere!",
    .he = "מרגישים בני מזל? סובבו את הגלגל וזכו בפרסים שיעזרו לכם לנחש עוד דגלים!",
    .ar = "هل تشعر بالحظ؟ أدر العجلة واربح جوائز تساعدك على تخمين المزيد من الأعلام!",
    .ja = "運試しはいかが？ルーレットを回して、国旗当てに役立つ賞品をゲットしよう！",
    .id = "Merasa Beruntung? Putar Rodanya dan Menangkan Hadiah untuk Menebak Lebih Banyak Bendera!",
};

// An order, where notification_lucky_wheel_title brings news. Both have the same emoji, so the
// words alone tell the two apart.
constexpr Row notification_lucky_wheel_reminder_title{
    .en = "🎰 Spin the Wheel! 🎰",
    .fr = "🎰 Tournez la roue! 🎰",
    .de = "🎰 Drehen Sie am Rad! 🎰",
    .es = "🎰 ¡Gira la ruleta! 🎰",
    .pt = "🎰 Gire a roleta! 🎰",
    .ru = "🎰 Крутите колесо! 🎰",
    .pl = "🎰 Zakręć kołem! 🎰",
    .it = "🎰 Gira la ruota! 🎰",
    .he = "🎰 סובבו את הגלגל! 🎰",
    .ar = "🎰 أدر العجلة! 🎰",
    .ja = "🎰 ルーレットを回そう！ 🎰",
    .id = "🎰 Putar Rodanya! 🎰",
};

// Says that the player forgot the wheel, so it fits only while the spin is unused; Polish says
// that the wheel is still waiting. "Click here" means the message itself and promises that opening
// it leads to the wheel.
constexpr Row notification_lucky_wheel_reminder_description{
    .en = "You forgot to Spin the Wheel. Click here to spin now!",
    .fr = "Vous avez oublié de tourner la roue. Cliquez ici pour la lancer!",
    .de = "Sie haben das Glücksrad vergessen. Hier klicken und gleich drehen!",
    .es = "Olvidaste girar la ruleta. ¡Toca aquí para girarla ahora!",
    .pt = "Você esqueceu de girar a roleta. Toque aqui para girar agora!",
    .ru = "Вы забыли покрутить колесо. Нажмите, чтобы сделать это сейчас!",
    .pl = "Koło wciąż na ciebie czeka. Kliknij tutaj i zakręć teraz!",
    .it = "Hai dimenticato di girare la ruota. Tocca qui per girarla ora!",
    .he = "שכחתם לסובב את הגלגל. לחצו כאן כדי לסובב עכשיו!",
    .ar = "نسيت أن تدير العجلة. اضغط هنا لتديرها الآن!",
    .ja = "ルーレットを回し忘れています。ここをタップして今すぐ回そう！",
    .id = "Kamu lupa memutar roda. Klik di sini untuk memutarnya sekarang!",
};

// The brain comes first and the magnifying glass last in reading order. Laid out from the right,
// Hebrew and Arabic have the brain on the right, so the two must not be swapped to match the look
// of the English title.
constexpr Row notification_day7ghost_title{
    .en = "🧠 Can You Guess The Flag? 🔍",
    .fr = "🧠 Saurez-vous deviner le drapeau? 🔍",
    .de = "🧠 Erraten Sie die Flagge? 🔍",
    .es = "🧠 ¿Puedes adivinar la bandera? 🔍",
    .pt = "🧠 Consegue adivinhar a bandeira? 🔍",
    .ru = "🧠 Сможете угадать флаг? 🔍",
    .pl = "🧠 Odgadniesz tę flagę? 🔍",
    .it = "🧠 Riesci a indovinare la bandiera? 🔍",
    .he = "🧠 תצליחו לנחש את הדגל? 🔍",
    .ar = "🧠 هل يمكنك تخمين العلم؟ 🔍",
    .ja = "🧠 この国旗、わかるかな？ 🔍",
    .id = "🧠 Bisakah Kamu Menebak Benderanya? 🔍",
};

// Neither this text nor its title says how long the player has been away, so the delay can change
// without a new translation.
constexpr Row notification_day7ghost_description{
    .en = "Click Here To Show Everyone Your Skills!",
    .fr = "Cliquez ici pour montrer vos talents à tout le monde!",
    .de = "Klicken Sie hier und zeigen Sie allen Ihr Können!",
    .es = "¡Toca aquí y demuestra a todos lo que sabes!",
    .pt = "Toque aqui e mostre seu talento a todos!",
    .ru = "Нажмите и покажите всем, на что вы способны!",
    .pl = "Kliknij tutaj i pokaż wszystkim, co potrafisz!",
    .it = "Tocca qui e mostra a tutti quanto vali!",
    .he = "לחצו כאן והראו לכולם מה אתם יודעים!",
    .ar = "اضغط هنا لتظهر مهاراتك للجميع!",
    .ja = "ここをタップして、みんなに実力を見せよう！",
    .id = "Klik di Sini untuk Menunjukkan Kehebatanmu!",
};

// The one emoji follows the words in reading order in all twelve languages, which in Hebrew and
// Arabic means on their left.
constexpr Row notification_day30ghost_title{
    .en = "We Miss You! 💔",
    .fr = "Vous nous manquez! 💔",
    .de = "Wir vermissen Sie! 💔",
    .es = "¡Te echamos de menos! 💔",
    .pt = "Sentimos sua falta! 💔",
    .ru = "Мы скучаем! 💔",
    .pl = "Tęsknimy za tobą! 💔",
    .it = "Ci manchi! 💔",
    .he = "התגעגענו! 💔",
    .ar = "اشتقنا إليك! 💔",
    .ja = "また会いたいな！ 💔",
    .id = "Kami Merindukanmu! 💔",
};

// The brackets are stored as opening and closing in reading order. Bidirectional layout mirrors
// their shapes in Hebrew and Arabic, so they must not be swapped by hand.
constexpr Row notification_day30ghost_description{
    .en = "Come Back And Start Guessing Again! The Flags Are Waiting For You To Guess Them (And So Are We!)",
    .fr = "Revenez jouer! Les drapeaux attendent que vous les deviniez (et nous aussi!)",
    .de = "Kommen Sie zurück und raten Sie weiter! Die Flaggen warten auf Sie (und wir auch!)",
    .es = "¡Vuelve y sigue adivinando! Las banderas te están esperando (¡y nosotros también!)",
    .pt = "Volte e continue adivinhando! As bandeiras estão esperando por você (e nós também!)",
    .ru = "Возвращайтесь и угадывайте снова! Флаги ждут вас (и мы тоже!)",
    .pl = "Wróć i zgaduj dalej! Flagi na ciebie czekają (i my też!)",
    .it = "Torna a indovinare! Le bandiere ti aspettano (e anche noi!)",
    .he = "חזרו להמשיך לנחש! הדגלים מחכים לכם (וגם אנחנו!)",
    .ar = "عد وابدأ التخمين من جديد! الأعلام في انتظارك (ونحن أيضا!)",
    .ja = "また国旗当てに挑戦しよう！国旗たちが待っています（私たちも！）",
    .id = "Ayo Kembali Menebak! Bendera-Bendera Sudah Menunggumu (Kami Juga!)",
};

// Does not say what might be missed, so the description has to name the coins. The English
// apostrophe is ASCII here but U+2019 in the day1 and day3 descriptions, so a search for "Don't"
// does not find those.
constexpr Row notification_onboarding_15min_title{
    .en = "Don't Miss it!",
    .fr = "Ne ratez pas ça!",
    .de = "Nicht verpassen!",
    .es = "¡No te lo pierdas!",
    .pt = "Não perca!",
    .ru = "Не пропустите!",
    .pl = "Nie przegap!",
    .it = "Non perdertelo!",
    .he = "אל תפספסו!",
    .ar = "لا تفوت الفرصة!",
    .ja = "お見逃しなく！",
    .id = "Jangan Lewatkan!",
};

// The 50 is written out in each language without a "{0}", so it has to equal the coins really
// given, and a new amount means twelve edits. In a Hebrew widget it would need LocalizeWithSuffix,
// which hands over "05" to be drawn as 50.
constexpr Row notification_onboarding_15min_description{
    .en = "We sent you 50 free coins. Come back and PLAY!",
    .fr = "Nous vous offrons 50 pièces. Revenez JOUER!",
    .de = "Wir schenken Ihnen 50 Münzen. Kommen Sie zurück und SPIELEN Sie!",
    .es = "Te enviamos 50 monedas gratis. ¡Vuelve y JUEGA!",
    .pt = "Enviamos 50 moedas grátis para você. Volte e JOGUE!",
    .ru = "Мы подарили вам 50 монет. Возвращайтесь и ИГРАЙТЕ!",
    .pl = "Wysłaliśmy ci 50 darmowych monet. Wróć i GRAJ!",
    .it = "Ti abbiamo regalato 50 monete. Torna a GIOCARE!",
    .he = "שלחנו לכם 50 מטבעות במתנה. חזרו לשחק!",
    .ar = "أرسلنا إليك 50 عملة مجانية. عد والعب!",
    .ja = "50コインをプレゼントしました。戻って遊ぼう！",
    .id = "Kami mengirimimu 50 koin gratis. Ayo kembali dan MAIN!",
};

// Each language uses its own call for the start of a race, such as "on your marks" in French, so a
// literal translation of the English would miss the point.
constexpr Row notification_onboarding_day1_title{
    .en = "Ready, Set, Go!",
    .fr = "À vos marques, prêts, partez!",
    .de = "Auf die Plätze, fertig, los!",
    .es = "¡Preparados, listos, ya!",
    .pt = "Preparar, apontar, já!",
    .ru = "На старт, внимание, марш!",
    .pl = "Do biegu, gotowi, start!",
    .it = "Pronti, partenza, via!",
    .he = "למקומות, היכון, צא!",
    .ar = "استعد، تأهب، انطلق!",
    .ja = "位置について、よーい、ドン！",
    .id = "Bersedia, Siap, Mulai!",
};

// Promises 100 coins, twice the amount of the 15min text. The smile is stored as ":)" in Hebrew
// and Arabic as well: bidirectional layout puts the colon on the right and mirrors the bracket,
// which gives "(:", still a smile.
constexpr Row notification_onboarding_day1_description{
    .en = "We sent you 100 free coins! Don’t tell anyone :)",
    .fr = "Nous vous offrons 100 pièces! Ne le dites à personne :)",
    .de = "Wir schenken Ihnen 100 Münzen! Nicht weitersagen :)",
    .es = "¡Te enviamos 100 monedas gratis! No se lo digas a nadie :)",
    .pt = "Enviamos 100 moedas grátis para você! Não conte a ninguém :)",
    .ru = "Мы подарили вам 100 монет! Только никому не говорите :)",
    .pl = "Wysłaliśmy ci 100 darmowych monet! Nie mów nikomu :)",
    .it = "Ti abbiamo regalato 100 monete! Non dirlo a nessuno :)",
    .he = "שלחנו לכם 100 מטבעות במתנה! אל תגלו לאף אחד :)",
    .ar = "أرسلنا إليك 100 عملة مجانية! لا تخبر أحدا :)",
    .ja = "100コインをプレゼントしました！みんなには内緒だよ :)",
    .id = "Kami mengirimimu 100 koin gratis! Jangan bilang siapa-siapa :)",
};

// Speaks of rewards and names no coins, so the amount has to be kept up to date in the description
// alone.
constexpr Row notification_onboarding_day2_title{
    .en = "🎁 Pick your rewards! 🎁",
    .fr = "🎁 Récupérez vos récompenses! 🎁",
    .de = "🎁 Holen Sie Ihre Belohnungen ab! 🎁",
    .es = "🎁 ¡Recoge tus premios! 🎁",
    .pt = "🎁 Pegue suas recompensas! 🎁",
    .ru = "🎁 Заберите награды! 🎁",
    .pl = "🎁 Odbierz nagrody! 🎁",
    .it = "🎁 Ritira i tuoi premi! 🎁",
    .he = "🎁 אספו את הפרסים שלכם! 🎁",
    .ar = "🎁 استلم مكافآتك! 🎁",
    .ja = "🎁 ごほうびを受け取ろう！ 🎁",
    .id = "🎁 Ambil hadiahmu! 🎁",
};

// The same 100 as in notification_onboarding_day1_description, but written separately: changing
// one leaves the other as it was.
constexpr Row notification_onboarding_day2_description{
    .en = "We sent you 100 free coins. We are waiting for you!",
    .fr = "Nous vous offrons 100 pièces. Nous vous attendons!",
    .de = "Wir schenken Ihnen 100 Münzen. Wir warten auf Sie!",
    .es = "Te enviamos 100 monedas gratis. ¡Te esperamos!",
    .pt = "Enviamos 100 moedas grátis. Estamos esperando por você!",
    .ru = "Мы подарили вам 100 монет. Ждём вас!",
    .pl = "Wysłaliśmy ci 100 darmowych monet. Czekamy na ciebie!",
    .it = "Ti abbiamo regalato 100 monete. Ti aspettiamo!",
    .he = "שלחנו לכם 100 מטבעות במתנה. מחכים לכם!",
    .ar = "أرسلنا إليك 100 عملة مجانية. نحن في انتظارك!",
    .ja = "100コインをプレゼントしました。お待ちしています！",
    .id = "Kami mengirimimu 100 koin gratis. Kami menunggumu!",
};

// Calls itself the last chance, so it holds only if no later reminder makes such an offer again.
constexpr Row notification_onboarding_day3_title{
    .en = "Last chance to win",
    .fr = "Dernière chance de gagner",
    .de = "Letzte Gewinnchance",
    .es = "Última oportunidad de ganar",
    .pt = "Última chance de ganhar",
    .ru = "Последний шанс выиграть",
    .pl = "Ostatnia szansa na wygraną",
    .it = "Ultima occasione per vincere",
    .he = "הזדמנות אחרונה לזכות",
    .ar = "آخر فرصة للفوز",
    .ja = "ゲットするラストチャンス",
    .id = "Kesempatan terakhir untuk menang",
};

// The largest of the four amounts: 50, 100, 100 and 150 promise 400 coins together. FixRTLNumbers
// would hand the Hebrew number to a widget as "051".
constexpr Row notification_onboarding_day3_description{
    .en = "We sent you 150 free coins! Don’t tell your friends :)",
    .fr = "Nous vous offrons 150 pièces! Ne le dites pas à vos amis :)",
    .de = "Wir schenken Ihnen 150 Münzen! Verraten Sie es nicht Ihren Freunden :)",
    .es = "¡Te enviamos 150 monedas gratis! No se lo digas a tus amigos :)",
    .pt = "Enviamos 150 moedas grátis para você! Não conte aos seus amigos :)",
    .ru = "Мы подарили вам 150 монет! Не говорите друзьям :)",
    .pl = "Wysłaliśmy ci 150 darmowych monet! Nie mów znajomym :)",
    .it = "Ti abbiamo regalato 150 monete! Non dirlo ai tuoi amici :)",
    .he = "שלחנו לכם 150 מטבעות במתנה! אל תגלו לחברים :)",
    .ar = "أرسلنا إليك 150 عملة مجانية! لا تخبر أصدقاءك :)",
    .ja = "150コインをプレゼントしました！友達には内緒だよ :)",
    .id = "Kami mengirimimu 150 koin gratis! Jangan bilang teman-temanmu :)",
};

} // namespace pennaro::Languagecontroller
