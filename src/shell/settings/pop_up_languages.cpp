/*
 * Makes one button for each language and holds the tapped one as a pending choice, which reaches
 * GameData only through "ok"; leaving by the close button changes nothing. A button's position in
 * countryImages is its language number, and ShowSelection relies on that. After "ok" the dialog
 * either starts the first loading or, from the settings, reloads the menu if the language differs.
 */
#include "shell/settings/pop_up_languages.h"

#include "data/content_queries.h"
#include "data/game_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localisation/languagecontroller.h"
#include "shell/boot/loader_controller.h"
#include "shell/boot/scene_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {

PopUpLanguages::PopUpLanguages(Binding& binding) : PopUp(binding)
{
    for (int language = 0; language < kLanguageCount; ++language)
        AddLanguageButton(language);
    OnClick("ok", &PopUpLanguages::OkButton);
}

void PopUpLanguages::AddLanguageButton(int language)
{
    Node& button = buttonPrefab.Instantiate(*grid);
    button.SetName(std::string(Languagecontroller::language_code[GameLanguage(language)]));
    Languagecontroller::ShowNativeName(*button.Find("name")->Get<Text>(), GameLanguage(language));
    // The number is captured by value, so each button keeps its own after the loop has moved on.
    button.Get<Button>()->clicked.Connect(*this, [this, language] { LangButton(language); });
    countryImages.emplace_back(button);
}

void PopUpLanguages::OnFirstShown()
{
    currentDataClick = GameData::Instance().currentLanguage;
    // At the first launch there is no close button, so the player has to confirm with "ok". Read
    // here because the opener sets the flag after construction.
    exitButton->SetActive(isFromSettings);
    ShowSelection();
}

void PopUpLanguages::LangButton(int dataNum)
{
    SoundController::Play("click");
    currentDataClick = dataNum;
    ShowSelection();
}

void PopUpLanguages::ShowSelection() const
{
    for (int language = 0; const Handle<Node>& button : countryImages) {
        // Compares, then steps on: with a choice of 2, the third button is the green one.
        const bool isSelected = language++ == currentDataClick;
        button->Get<Image>()->SetSprite(isSelected ? buttonGreen : buttonGray);
        button->Find("line")->Get<Image>()->SetColor(isSelected ? lineGreen : lineGray);
        button->Find("name")->Get<Text>()->SetColor(isSelected ? kWhite : nameColor);
    }
}

void PopUpLanguages::OkButton()
{
    // The exchange stores the choice and returns the old value: 0 replaced by 3 gives true, 3 by 3
    // gives false.
    const bool hasChanged = std::exchange(GameData::Instance().currentLanguage, currentDataClick) != currentDataClick;
    if (!isFromSettings) {
        // Runs even if the choice is unchanged, since the loading waits for this confirmation.
        LoaderController::instance->StartInitData();
    } else if (hasChanged) {
        SceneController::instance->LoadMainMenu();
        // Confirming the same language never gets here, so the unsolved questions are then kept.
        Utilities::DeleteAllUnsolvedQuestions();
    }
    ClosePopUp();
}

} // namespace pennaro
