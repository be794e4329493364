#include "ui/UiTypes.h"

#include "ui/BallSelectionManager.h"
#include "ui/BounceBackUIAnimation.h"
#include "ui/BtnEnabled.h"
#include "ui/HeroSelectionManager.h"
#include "ui/ProgressBar.h"
#include "ui/SelectionScreen.h"
#include "ui/Settings.h"
#include "ui/SoundManager.h"
#include "ui/UIFader.h"

namespace Prowler {

void RegisterUiTypes(platform::Registry& registry) {
  UIFader::Register(registry);
  BounceBackUIAnimation::Register(registry);
  ProgressBar::Register(registry);
  BtnEnabled::Register(registry);
  SoundManager::Register(registry);
  myManager::Settings::Register(registry);
  SelectionScreen::Register(registry);
  HeroSelectionManager::Register(registry);
  BallSelectionManager::Register(registry);
}

void ResetUiStatics() {
  ProgressBar::ResetStatics();
  myManager::Settings::ResetStatics();
  HeroSelectionManager::ResetStatics();
  BallSelectionManager::ResetStatics();
}

}  // namespace Prowler
