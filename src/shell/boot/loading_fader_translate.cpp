#include "shell/boot/loading_fader_translate.h"

#include "localisation/languagecontroller.h"

namespace pennaro {

void LoadingFaderTranslate::OnShown()
{
    Languagecontroller::Localize(*this, Languagecontroller::loading_splash_screen);
    // An outline would cut through the joints between Arabic letters.
    SetMaterial(Languagecontroller::CurrentLanguage() == GameLanguage::arabic ? Material() : faderLoadingMaterial);
}

} // namespace pennaro
