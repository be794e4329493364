/*
 * Gathers the registration and the static reset of the UI component types into two calls, each
 * forwarding to the types' own functions.
 */
#include "ui/UiTypes.h"

#include "ui/ArrowNavigation.h"
#include "ui/BallSelectionManager.h"
#include "ui/BounceBackUIAnimation.h"
#include "ui/BtnEnabled.h"
#include "ui/HeroSelectionManager.h"
#include "ui/Navigator.h"
#include "ui/ProgressBar.h"
#include "ui/SelectionScreen.h"
#include "ui/SetNavigatorTarget.h"
#include "ui/Settings.h"
#include "ui/SoundManager.h"
#include "ui/UIFader.h"

namespace Prowler {

void RegisterUiTypes(platform::Registry& registry) {
  Navigator::Register(registry);
  SetNavigatorTarget::Register(registry);
  ArrowNavigation::Register(registry);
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

// Covers fewer types than the registration above: a type that gains class-wide state needs its own
// line here. SelectionScreen has none, because its browsed index belongs to the concrete screens.
void ResetUiStatics() {
  Navigator::ResetStatics();
  ProgressBar::ResetStatics();
  myManager::Settings::ResetStatics();
  HeroSelectionManager::ResetStatics();
  BallSelectionManager::ResetStatics();
}

}  // namespace Prowler
