/*
 * Runs the main menu as six panels, of which ShowOnly leaves at most one active. Start picks the
 * opening panel and needs the defaults that OnAwake stores; after that, buttons and the back key
 * move between panels through the same methods. Game time belongs to this state too: ShowQuit
 * stops it and ShowMenu sets it going again. The audio toggles keep their flags in the preferences
 * and change flag and button picture together. LoadGamePlay ends the menu by showing the loading
 * panel and calling GameController after a delay.
 */
#include "flow/MenuManager.h"

#include "flow/AudioController.h"
#include "flow/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"

namespace Kestrel {

namespace {

// Indexes into MusicSoundOnOff; a change in the order of that list has to be matched here.
constexpr std::size_t kMusicOn = 0;
constexpr std::size_t kMusicOff = 1;
constexpr std::size_t kSoundOn = 2;
constexpr std::size_t kSoundOff = 3;

platform::PreferenceStore& Prefs() { return platform::Engine::Instance().prefs(); }

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// An unset panel counts as hidden.
bool IsShown(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

void Click() { AudioController::Instance().Click(); }

}  // namespace

void MenuManager::Register(platform::Registry& r) {
  r.Component<MenuManager>("Kestrel::MenuManager")
      .Field("MenuPanel", &MenuManager::MenuPanel)
      .Field("LevelSelectionPanel", &MenuManager::LevelSelectionPanel)
      .Field("QuitPanel", &MenuManager::QuitPanel)
      .Field("LoadingPanel", &MenuManager::LoadingPanel)
      .Field("StorePanel", &MenuManager::StorePanel)
      .Field("SettingPanel", &MenuManager::SettingPanel)
      .Field("StoreContents", &MenuManager::StoreContents)
      .Field("StoreMessage", &MenuManager::StoreMessage)
      .Field("Musicbtn", &MenuManager::Musicbtn)
      .Field("Soundbtn", &MenuManager::Soundbtn)
      .Field("MusicSoundOnOff", &MenuManager::MusicSoundOnOff)
      .Method("ShowMenu", &MenuManager::ShowMenu)
      .Method("OnclickPlay", &MenuManager::OnclickPlay)
      .Method("ShowLevelSelection", &MenuManager::ShowLevelSelection)
      .Method("OnClickSetting", &MenuManager::OnClickSetting)
      .Method("OnclickStore", &MenuManager::OnclickStore)
      .Method("ShowQuit", &MenuManager::ShowQuit)
      .Method("OnClickYES", &MenuManager::OnClickYES)
      .Method("OnClickNO", &MenuManager::OnClickNO)
      .Method("OnClickMusic", &MenuManager::OnClickMusic)
      .Method("OnClickSound", &MenuManager::OnClickSound)
      .Method("OnClickShare", &MenuManager::OnClickShare)
      .Method("OnClickMoreGames", &MenuManager::OnClickMoreGames)
      .Method("LoadGamePlay", &MenuManager::LoadGamePlay)
      .Static("instance", &MenuManager::instance);
}

void MenuManager::ResetStatics() { ResetInstance(); }

// A first start stores the level-selection flag as off and both audio settings as on.
void MenuManager::OnAwake() {
  platform::PreferenceStore& prefs = Prefs();
  if (!prefs.HasKey(kLevelSelectionPref)) prefs.SetInt(kLevelSelectionPref, 0);
  // The defaults are written only when neither key exists, so a choice the player has already
  // stored is not overwritten.
  if (!prefs.HasKey(AudioController::kMusicPref) && !prefs.HasKey(AudioController::kSoundPref)) {
    SetMusic(true);
    SetSound(true);
  }
}

// Back from a completed level the menu opens on the level selection, once.
void MenuManager::Start() {
  // Set here for both branches, because ShowLevelSelection does not touch the time scale itself.
  platform::Time::SetTimeScale(1.0f);
  if (Prefs().GetInt(kLevelSelectionPref, 0) == 1) {
    ShowLevelSelection();
    Prefs().SetInt(kLevelSelectionPref, 0);
  } else {
    ShowMenu();
  }
  // The pictures are set from the stored flags on every start, since OnAwake sets them only when
  // it writes the defaults. A missing flag reads as 0 and shows as off.
  ShowSprite(Musicbtn, Prefs().GetInt(AudioController::kMusicPref, 0) == 1 ? kMusicOn : kMusicOff);
  ShowSprite(Soundbtn, Prefs().GetInt(AudioController::kSoundPref, 0) == 1 ? kSoundOn : kSoundOff);
}

void MenuManager::Update() {
  if (!platform::Engine::Instance().input().GetKeyDown(platform::Input::kBackKey)) return;
  // One press takes one step: the menu leads to the quit panel, and the quit and settings panels
  // lead back to the menu. The else chain keeps the press that opens the quit panel from closing
  // it at once. On any other panel the key just hides the store message.
  if (IsShown(MenuPanel)) ShowQuit();
  else if (IsShown(QuitPanel) || IsShown(SettingPanel)) ShowMenu();
  else SetShown(StoreMessage, false);
}

void MenuManager::ShowOnly(const platform::Ref<platform::GameObject>& panel) {
  // Panels are compared by the object they refer to, and unset ones are skipped by SetShown.
  for (const auto* each : {&MenuPanel, &SettingPanel, &LevelSelectionPanel, &QuitPanel, &LoadingPanel, &StorePanel})
    SetShown(*each, each->Get() == panel.Get());
}

void MenuManager::ShowMenu() {
  Click();
  // Undoes the stop made by ShowQuit; OnClickNO and the back key both leave the quit panel through
  // here.
  platform::Time::SetTimeScale(1.0f);
  ShowOnly(MenuPanel);
  SetShown(StoreContents, false);
}

void MenuManager::ShowLevelSelection() {
  Click();
  ShowOnly(LevelSelectionPanel);
  SetShown(StoreContents, false);
}

void MenuManager::OnClickSetting() {
  Click();
  ShowOnly(SettingPanel);
}

void MenuManager::OnclickStore() {
  Click();
  ShowOnly(StorePanel);
}

void MenuManager::ShowQuit() {
  // Without this check a repeated call would play the click again.
  if (IsShown(QuitPanel)) return;
  Click();
  ShowOnly(QuitPanel);
  // Game time stands still while the quit panel is up, so a new way out of it must restore the
  // scale as ShowMenu does.
  platform::Time::SetTimeScale(0.0f);
}

void MenuManager::OnClickYES() {
  Click();
  platform::Services::Of(platform::Engine::Instance()).device().Quit();
}

void MenuManager::OnClickNO() { ShowMenu(); }

void MenuManager::OnClickMusic() {
  Click();
  // Any value but 1 counts as off, so a missing flag is switched on by the first click.
  SetMusic(Prefs().GetInt(AudioController::kMusicPref, 0) != 1);
}

void MenuManager::OnClickSound() {
  Click();
  SetSound(Prefs().GetInt(AudioController::kSoundPref, 0) != 1);
}

void MenuManager::OnClickShare() { Click(); }

void MenuManager::OnClickMoreGames() { Click(); }

void MenuManager::LoadGamePlay() {
  Click();
  ShowOnly(LoadingPanel);
  // The action captures nothing of this object. The panel goes up first and is seen for the 4 s
  // before the load begins.
  Invoke([] { GameController::LoadGamePlay(); }, kGamePlayLoadDelay);
}

// Stores the flag and changes the picture in one place, so that the button cannot disagree with
// the setting.
void MenuManager::SetMusic(bool on) {
  Prefs().SetInt(AudioController::kMusicPref, on ? 1 : 0);
  ShowSprite(Musicbtn, on ? kMusicOn : kMusicOff);
}

void MenuManager::SetSound(bool on) {
  Prefs().SetInt(AudioController::kSoundPref, on ? 1 : 0);
  ShowSprite(Soundbtn, on ? kSoundOn : kSoundOff);
}

void MenuManager::ShowSprite(const platform::Ref<platform::Image>& button, std::size_t sprite) {
  // A list that is too short leaves the picture as it was: with two sprites the music button
  // changes and the sound button, which needs indexes 2 and 3, does not.
  if (button && sprite < MusicSoundOnOff.size()) button->sprite = MusicSoundOnOff[sprite];
}

}  // namespace Kestrel
