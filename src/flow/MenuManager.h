#pragma once

#include <memory>
#include <vector>

#include "util/SingletonScene.h"

namespace platform {
class Image;
class Registry;
class Sprite;
}  // namespace platform

namespace Kestrel {

// The menu framework's main menu scene controller: one of its panels at a time (menu, settings,
// level selection, quit, loading, store), the music and sound toggles with their stored flags, the
// back key, and the load of the gameplay scene.
class MenuManager : public SingletonScene<MenuManager> {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static constexpr const char* kLevelSelectionPref = "isLevelSelection";
  static constexpr const char* kGamePlayScene = "GamePlay";
  static constexpr float kGamePlayLoadDelay = 4.0f;  // s the loading panel shows first

  platform::Ref<platform::GameObject> MenuPanel;
  platform::Ref<platform::GameObject> LevelSelectionPanel;
  platform::Ref<platform::GameObject> QuitPanel;
  platform::Ref<platform::GameObject> LoadingPanel;
  platform::Ref<platform::GameObject> StorePanel;
  platform::Ref<platform::GameObject> SettingPanel;
  platform::Ref<platform::GameObject> StoreContents;  // hidden when leaving for the menu or the levels
  platform::Ref<platform::GameObject> StoreMessage;   // the store's message dialog, closed by the back key
  platform::Ref<platform::Image> Musicbtn;
  platform::Ref<platform::Image> Soundbtn;
  // Music on, music off, sound on, sound off.
  std::vector<std::shared_ptr<platform::Sprite>> MusicSoundOnOff;

  void ShowMenu();
  void OnclickPlay() { ShowLevelSelection(); }
  void ShowLevelSelection();
  void OnClickSetting();
  void OnclickStore();
  void ShowQuit();
  void OnClickYES();
  void OnClickNO();
  void OnClickMusic();
  void OnClickSound();
  void OnClickShare();
  void OnClickMoreGames();
  void LoadGamePlay();

 protected:
  void OnAwake() override;
  void Start() override;
  void Update() override;

 private:
  // Shows `panel` and hides the other five.
  void ShowOnly(const platform::Ref<platform::GameObject>& panel);
  void SetMusic(bool on);
  void SetSound(bool on);
  void ShowSprite(const platform::Ref<platform::Image>& button, std::size_t sprite);
};

}  // namespace Kestrel
