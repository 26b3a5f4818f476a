/*
 * Supplies the keys that surround an answer: a count of decoys, the decoys themselves from the
 * language's alphabet, and a shuffle for the finished set. The alphabets also act as weights,
 * because a letter that stands in the string twice is twice as likely to be drawn.
 */
#include "gameplay/letters/decoys.h"

#include "engine/core/random.h"

#include <algorithm>

namespace pennaro::ColorLetterGame {
namespace {

constexpr int kFewestKeys = 10;
constexpr int kMostKeys = 18;
constexpr std::u32string_view kLatin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// A plain letter is drawn twice as often as an accented one.
std::u32string LatinWith(std::u32string_view accented)
{
    return std::u32string(kLatin).append(kLatin).append(accented);
}

std::u32string Pool(GameLanguage language)
{
    switch (language) {
    case GameLanguage::french:
        return LatinWith(U"ÉÈÇ");
    case GameLanguage::german:
        return LatinWith(U"ÄÖÜ");
    case GameLanguage::spanish:
        return LatinWith(U"ÁÉÍÓÚÜÑ");
    case GameLanguage::portugues:
        return LatinWith(U"ÁÂÃÀÇÉÊÍÓÔÕÚ");
    case GameLanguage::russion:
        return U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    case GameLanguage::polish:
        return LatinWith(U"ĄĆĘŁŃÓŚŹŻ");
    case GameLanguage::italian:
        return LatinWith(U"ÀÈÙ");
    case GameLanguage::hebrew:
        // Final forms stand here once and the other letters at least twice, so final forms turn up
        // less often.
        return U"אבגדהוזחטיכלמנסעפצטקרשתאבגדהוזחטיכלמנסעפצטקרשתךםןףץ";
    case GameLanguage::arabic:
        return U"تأبتثجحخدذرزسشصضطظعغفقكلمنهوي";
    case GameLanguage::japanise:
        return U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
               U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
    default:
        return std::u32string(kLatin);
    }
}

} // namespace

int ExtraLettersCount(int count)
{
    // Rounds an odd count up to even, adds two and keeps the total between 10 and 18. An answer of
    // 3 gets 7 decoys, 9 gets 3 and 17 gets 1; for 20 the difference is -2, which becomes 0.
    return std::max(0, std::clamp(count + count % 2 + 2, kFewestKeys, kMostKeys) - count);
}

std::u32string GetLetters(std::u32string_view trimStr, int size, GameLanguage language)
{
    std::u32string pool = Pool(language);
    // Without the answer's own letters in the pool, no decoy can stand in for one of them.
    for (const char32_t letter : trimStr)
        std::erase(pool, letter);
    std::u32string decoys;
    // Letters stay in the pool after a draw, so decoys may repeat. A size of zero gives an empty
    // string.
    while (std::ssize(decoys) < size)
        decoys += GetLetter(pool);
    return decoys;
}

char32_t GetLetter(std::u32string_view chars)
{
    // The set must not be empty, since there would be no index to choose.
    return chars[Random::Index(chars.size())];
}

std::u32string Shuffle(std::u32string arr)
{
    // Each position swaps with itself or a later one, so settled positions are not touched again.
    // Three letters have 3, then 2, then 1 choices: six paths for six orders.
    for (std::size_t index = 0; index < arr.size(); ++index)
        std::swap(arr[index], arr[index + Random::Index(arr.size() - index)]);
    return arr;
}

} // namespace pennaro::ColorLetterGame
