/*
 * Declares a dialog that separates the pending choice from the stored language. Its opener sets
 * isFromSettings between construction and the first showing.
 */
#pragma once

#include "engine/markup/instantiate.h"
#include "engine/resources/sprite.h"
#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// The language chooser, at the first launch and from the settings.
class PopUpLanguages : public PopUp {
public:
    explicit PopUpLanguages(Binding& binding);

    // Decides whether the close button is shown, and whether "ok" starts the loading or at most
    // reloads the menu.
    bool isFromSettings = Value("isFromSettings", false);

protected:
    void OnFirstShown() override;

private:
    void AddLanguageButton(int language);
    void LangButton(int dataNum);
    void ShowSelection() const;
    void OkButton();

    Prefab buttonPrefab = Value<Prefab>("buttonPrefab");
    Handle<Node> grid = Widget("grid");
    Handle<Node> exitButton = Widget("close");
    SpriteRef buttonGray = Value<SpriteRef>("buttonGray");
    SpriteRef buttonGreen = Value<SpriteRef>("buttonGreen");
    Color lineGray = Value<Color>("lineGray");
    Color lineGreen = Value<Color>("lineGreen");
    Color nameColor = Value<Color>("nameColor");
    // In the order of the language numbers, so an index here is a language.
    std::vector<Handle<Node>> countryImages;
    // The pending choice, taken from GameData at the first showing and written back by OkButton.
    int currentDataClick = 0;
};

} // namespace pennaro
