#pragma once

#include "engine/markup/instantiate.h"
#include "engine/widgets/grid.h"
#include "gameplay/letters/letter.h"

namespace pennaro {

/// The grid of keys. It knows all of them, also those that stand in a tile.
class LetterKeyboard : public Component {
public:
    using Component::Component;

    void CreateKeyboard(std::u32string_view letters);
    void Clear();

    const std::vector<Handle<Letter>>& Keys() const { return keyboardObjects; }
    /// The first key with that character that is on the keyboard, and of that colour if one is given; or null.
    Letter* FindKey(char32_t character, std::optional<ColorLetterState> color = {}) const;
    /// Null for an empty tile.
    Letter* LetterInTile(std::size_t tile) const;

    /// Points at a key, if this is the first question that the player has ever seen.
    void OfferFinger(char32_t character);
    void DropFinger();

private:
    void KeyboardLayout(int count) const;

    Handle<Grid> keyboardParents = Sibling<Grid>();
    Prefab letterPrefab = Value<Prefab>("letterPrefab");
    Prefab tutorialFingerPrefab = Value<Prefab>("tutorialFingerPrefab");
    std::vector<Handle<Letter>> keyboardObjects;
    Handle<Node> finger;
};

} // namespace pennaro
