/*
 * Makes one key per letter, lays the keys out in a grid and finds them again by character or by
 * tile. Keys stay in the list while they stand in tiles, so their flag and tile index decide which
 * search sees them.
 */
#include "gameplay/letters/letter_keyboard.h"

#include "data/content_queries.h"
#include "data/game_data.h"

namespace pennaro {
namespace {

constexpr Vec2 kLargestKey{140, 130};
constexpr float kRoomBetweenKeys = 15;

} // namespace

void LetterKeyboard::CreateKeyboard(std::u32string_view letters)
{
    KeyboardLayout(static_cast<int>(letters.size()));
    for (const char32_t character : letters) {
        Letter& letter = *letterPrefab.Instantiate(node).Find("letter")->Get<Letter>();
        // The list's size before the key is added is its index, so keys are numbered from 0 in the
        // order of `letters`.
        letter.CreateLetter(keyboardObjects.size(), character);
        keyboardObjects.emplace_back(letter);
    }
}

void LetterKeyboard::KeyboardLayout(int count) const
{
    // Two lines are assumed: 14 letters share the width among 7 columns. Keys narrow only when a
    // column is under 155, the largest key plus the gap.
    const float column = GameConsts::REFERENCE_RESOLUTION_WIDTH / (static_cast<float>(count) / 2);
    keyboardParents->SetCellSize({std::min(kLargestKey.x, column - kRoomBetweenKeys), kLargestKey.y});
    keyboardParents->SetColumns(count / 2);
}

void LetterKeyboard::Clear()
{
    keyboardObjects.clear();
    node.DestroyChildren();
}

Letter* LetterKeyboard::FindKey(char32_t character, std::optional<ColorLetterState> color) const
{
    for (const Handle<Letter>& key : keyboardObjects)
        if (key->IsKeyBoard() && key->GetLetter() == character && (!color || key->GetColorState() == color))
            return key.Get();
    return nullptr;
}

Letter* LetterKeyboard::LetterInTile(std::size_t tile) const
{
    for (const Handle<Letter>& key : keyboardObjects)
        if (!key->IsKeyBoard() && key->GetTileIndex() == tile)
            return key.Get();
    return nullptr;
}

void LetterKeyboard::OfferFinger(char32_t character)
{
    // The exchange sets the flag as it reads it, so the finger is offered once. It is not reached
    // when a question has been solved.
    if (Utilities::GetCurrentDataBase()->questionSolved != 0 ||
        std::exchange(GameData::Instance().isFingerTutorial, true))
        return;
    if (Letter* key = FindKey(character))
        finger = tutorialFingerPrefab.Instantiate(key->node);
}

void LetterKeyboard::DropFinger()
{
    if (const Handle<Node> dropped = std::exchange(finger, {}))
        dropped->Destroy();
}

} // namespace pennaro
