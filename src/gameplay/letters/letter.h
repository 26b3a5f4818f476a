#pragma once

#include "data/progress.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace pennaro {

/// One letter: a key on the keyboard or, after a tap, the letter standing in a tile.
class Letter : public Component {
public:
    explicit Letter(Binding& binding);

    void CreateLetter(std::size_t currentIndex, char32_t text);
    void OnClick();

    char32_t GetLetter() const { return character; }
    bool IsKeyBoard() const { return isKeyBoard; }
    void SetIsKeyBoard(bool action) { isKeyBoard = action; }
    /// Meaningful while it is off the keyboard.
    std::size_t GetTileIndex() const { return tileIndex; }
    void SetTileIndex(std::size_t index) { tileIndex = index; }
    std::size_t GetKeyBoardIndex() const { return keyBoardindex; }

    ColorLetterState GetColorState() const { return letterColorLetterState; }
    /// A letter never turns white again.
    void SetColorState(ColorLetterState state);

    // It is in its new place, and takes taps there, at once; only its face travels.
    void MoveInto(Node& tile);
    void MoveHome();

    void Cheer(float delay);

    void Arrange() override;

private:
    static void SoundClick();
    void SetYellow();
    void SetGreen();
    void DisableLetter();
    void MoveTo(Node& place, float arabicFontSize);
    Task Glide(Vec2 fromOffset, float fromScale);
    void Land();

    Handle<Button> button = Sibling<Button>();
    Handle<Animator> animator = Sibling<Animator>();
    Handle<Node> glider = Widget("glider");
    Handle<Image> image = Widget<Image>("face");
    Handle<Text> label = Widget<Text>("label");
    SpriteRef yellowSprite = Value<SpriteRef>("yellowSprite");
    SpriteRef greenSprite = Value<SpriteRef>("greenSprite");
    Color greyLabel = Value<Color>("greyLabel");
    Handle<Node> cell = node.Parent();
    TaskHandle glide;

    char32_t character = 0;
    std::size_t tileIndex = 0;
    std::size_t keyBoardindex = 0;
    bool isKeyBoard = true;
    ColorLetterState letterColorLetterState = ColorLetterState::white;
};

} // namespace pennaro
