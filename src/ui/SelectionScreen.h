#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/media/Material.h"

namespace platform {
class Image;
class Label;
class Registry;
class Renderer;
}  // namespace platform

namespace Prowler {

// A menu screen that browses three items (heroes or balls), shows each one's stat bars, price and
// number, and buys the locked ones with game cash. Item 0 is always owned; items 1 and 2 are owned
// once their stored key holds 1. The browsed index is class-wide on each concrete screen, reset to
// 0 whenever the screen opens, and read by the missions: it is the item they dress, owned or not.
class SelectionScreen : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr int kFirstIndex = 0;
  static constexpr int kLastIndex = 2;
  static constexpr int kVideoCoins = 100;  // cash added by AddCoinsForWatchVideo
  static constexpr int kOwned = 1;         // stored value of an ownership key once bought

  int totalCoins = 0;  // cash shown on the screen
  platform::Ref<platform::Image> maxSpeed;  // stat bars, drawn as fill fractions
  platform::Ref<platform::Image> strength;
  platform::Ref<platform::Image> sprint;
  platform::Ref<platform::Image> health;
  platform::Ref<platform::Label> cost;  // price of the browsed item
  std::vector<float> maxSpeedDetails;   // per item fill fractions, 0..1
  std::vector<float> strengthDetails;
  std::vector<float> sprintDetails;
  std::vector<float> healthDetails;
  std::vector<int> costDetails;  // per item price in cash
  platform::Ref<platform::Label> totalCoinsText;
  platform::Ref<platform::GameObject> selectButton;  // shown for owned items
  platform::Ref<platform::GameObject> buyButton;     // shown for locked items
  platform::Ref<platform::GameObject> rightArrow;
  platform::Ref<platform::GameObject> leftArrow;
  platform::Ref<platform::GameObject> yesButton;
  platform::Ref<platform::GameObject> noButton;
  platform::Ref<platform::GameObject> okButton;
  platform::Ref<platform::GameObject> robotSprites;  // the preview group
  platform::Ref<platform::GameObject> confirmationDialogue;
  platform::Ref<platform::GameObject> purchaseSuccessfulDialogue;
  platform::Ref<platform::GameObject> notEnoughCoinsDialogue;
  platform::Ref<platform::GameObject> LockIcon;         // shown on locked items
  platform::Ref<platform::Label> heroNumText;           // 1-based number of the browsed item
  platform::Ref<platform::GameObject> gameSuperheroMesh;  // the preview model (its renderer)
  std::vector<std::shared_ptr<platform::Material>> firstBlitzerMaterial;  // per item, slot 0
  platform::Ref<platform::GameObject> heroCam;  // preview camera, shown while the screen is open

  // Browses one item left or right; a press past the first or last item is ignored.
  void ArrowClicked(bool isLeft);
  void BuyClicked();
  // Buys the browsed item when the cash covers its price (equal is enough). An item already owned,
  // or one without a price, is not bought again: nothing is stored or deducted.
  void YesClicked();
  void NoClicked();
  void OkButtonClicked(bool isNotEnoughCoinsDialogue);
  void BackClicked();
  // The select button's own part is nothing: the scene binds what selecting leads to.
  void SelectClicked() {}
  // Rewarded videos are offered elsewhere; this button requests nothing.
  void watchVideoToGetCoins() {}
  void AddCoinsForWatchVideo();

  // Whether item `index` is owned: item 0 always, the others once their key holds 1.
  [[nodiscard]] bool IsOwned(int index) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The concrete screen's class-wide browsed index.
  [[nodiscard]] virtual int& BrowsedIndex() const = 0;
  // Stored ownership key of item 1 or 2.
  [[nodiscard]] virtual const std::string& OwnershipKey(int index) const = 0;
  // Puts item `index`'s materials on the preview model's renderer.
  virtual void DressPreview(platform::Renderer& preview, int index);

  // Slot `slot` of the preview = perItem[index]; left as it is when the list has no such entry.
  static void SetSlot(platform::Renderer& preview, std::size_t slot,
                      const std::vector<std::shared_ptr<platform::Material>>& perItem, int index);

 private:
  void RefreshCash();
  void ShowItem(int index);
  void ShowDetailsofGun(int index);
  void SwitchButtons(int index);
  void ManageArrowButtons();
  void Dress(int index);
};

}  // namespace Prowler
