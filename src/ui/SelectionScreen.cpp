/*
 * Runs the browse-and-buy flow around one index that the concrete screen supplies. Opening the
 * screen and pressing an arrow both set that index, then refresh the details and buttons through
 * ShowItem and the preview model through Dress. A purchase goes from BuyClicked through the
 * confirmation dialogue to YesClicked, which reads the index afresh, stores ownership and cash,
 * and redraws from the stored values. References and list entries the scene leaves empty are
 * skipped or shown as blank.
 */
#include "ui/SelectionScreen.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/media/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const platform::Ref<platform::Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// Gives null for a negative index or one past the end, so a list shorter than the item range is
// tolerated: with two prices, index 2 has none. The pointer refers into the vector and must not be
// kept across a change to it.
template <class T>
[[nodiscard]] const T* EntryAt(const std::vector<T>& perItem, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < perItem.size() ? &perItem[index] : nullptr;
}

// An item without a stat entry shows an empty bar.
void SetBar(const platform::Ref<platform::Image>& bar, const std::vector<float>& perItem, int index) {
  if (!bar) return;
  const float* fraction = EntryAt(perItem, index);
  bar->SetFillAmount(fraction ? *fraction : 0.0f);
}

}  // namespace

void SelectionScreen::Register(platform::Registry& r) {
  r.Component<SelectionScreen>("Prowler::SelectionScreen")
      .Field("totalCoins", &SelectionScreen::totalCoins)
      .Field("maxSpeed", &SelectionScreen::maxSpeed)
      .Field("strength", &SelectionScreen::strength)
      .Field("sprint", &SelectionScreen::sprint)
      .Field("health", &SelectionScreen::health)
      .Field("cost", &SelectionScreen::cost)
      .Field("maxSpeedDetails", &SelectionScreen::maxSpeedDetails)
      .Field("strengthDetails", &SelectionScreen::strengthDetails)
      .Field("sprintDetails", &SelectionScreen::sprintDetails)
      .Field("healthDetails", &SelectionScreen::healthDetails)
      .Field("costDetails", &SelectionScreen::costDetails)
      .Field("totalCoinsText", &SelectionScreen::totalCoinsText)
      .Field("selectButton", &SelectionScreen::selectButton)
      .Field("buyButton", &SelectionScreen::buyButton)
      .Field("rightArrow", &SelectionScreen::rightArrow)
      .Field("leftArrow", &SelectionScreen::leftArrow)
      .Field("yesButton", &SelectionScreen::yesButton)
      .Field("noButton", &SelectionScreen::noButton)
      .Field("okButton", &SelectionScreen::okButton)
      .Field("robotSprites", &SelectionScreen::robotSprites)
      .Field("confirmationDialogue", &SelectionScreen::confirmationDialogue)
      .Field("purchaseSuccessfulDialogue", &SelectionScreen::purchaseSuccessfulDialogue)
      .Field("notEnoughCoinsDialogue", &SelectionScreen::notEnoughCoinsDialogue)
      .Field("LockIcon", &SelectionScreen::LockIcon)
      .Field("heroNumText", &SelectionScreen::heroNumText)
      .Field("gameSuperheroMesh", &SelectionScreen::gameSuperheroMesh)
      .Field("firstBlitzerMaterial", &SelectionScreen::firstBlitzerMaterial)
      .Field("heroCam", &SelectionScreen::heroCam)
      .Method("ArrowClicked", &SelectionScreen::ArrowClicked)
      .Method("BuyClicked", &SelectionScreen::BuyClicked)
      .Method("YesClicked", &SelectionScreen::YesClicked)
      .Method("NoClicked", &SelectionScreen::NoClicked)
      .Method("OkButtonClicked", &SelectionScreen::OkButtonClicked)
      .Method("BackClicked", &SelectionScreen::BackClicked)
      .Method("SelectClicked", &SelectionScreen::SelectClicked)
      .Method("watchVideoToGetCoins", &SelectionScreen::watchVideoToGetCoins)
      .Method("AddCoinsForWatchVideo", &SelectionScreen::AddCoinsForWatchVideo);
}

// Opening starts again at item 0, with the preview dressed as that item.
void SelectionScreen::OnEnable() {
  SetShown(heroCam, true);
  // Must be set before ShowItem, because ManageArrowButtons reads the browsed index itself instead
  // of taking the argument.
  BrowsedIndex() = kFirstIndex;
  RefreshCash();
  ShowItem(kFirstIndex);
  Dress(kFirstIndex);
}

void SelectionScreen::OnDisable() { SetShown(heroCam, false); }

void SelectionScreen::ArrowClicked(bool isLeft) {
  const int next = BrowsedIndex() + (isLeft ? -1 : 1);
  // Browsing does not wrap: a right press on item 2 gives 3, which returns before the index or the
  // display changes.
  if (next < kFirstIndex || next > kLastIndex) return;
  BrowsedIndex() = next;
  ShowItem(next);
  Dress(next);
}

void SelectionScreen::BuyClicked() { SetShown(confirmationDialogue, true); }

void SelectionScreen::YesClicked() {
  // Closed first, so the dialogue goes away whichever way the purchase ends.
  SetShown(confirmationDialogue, false);
  const int index = BrowsedIndex();
  const int* price = EntryAt(costDetails, index);
  // Item 0 always ends here, since IsOwned accepts it without reading a key. The price pointer is
  // also checked here, before it is dereferenced below.
  if (IsOwned(index) || !price) {
    platform::Debug::LogWarning(fmt::format("{}: item {} is {}; nothing bought", gameObject().Path(), index,
                                            price ? "owned already" : "without a price"));
    return;
  }
  const int cash = GameConstants::GAME_CASH();
  // With a price of 500, cash of 500 passes and leaves 0, while 499 opens the dialogue and stores
  // nothing.
  if (cash < *price) {
    SetShown(notEnoughCoinsDialogue, true);
    return;
  }
  // Ownership and cash are both written before the refreshes below, because RefreshCash and
  // SwitchButtons read the stored values back; called earlier, they would show the old balance and
  // the lock.
  platform::Engine::Instance().prefs().SetInt(OwnershipKey(index), kOwned);
  GameConstants::SetGAME_CASH(cash - *price);
  RefreshCash();
  SwitchButtons(index);
  SetShown(purchaseSuccessfulDialogue, true);
}

void SelectionScreen::NoClicked() { SetShown(confirmationDialogue, false); }

// One handler serves the OK buttons of both result dialogues, and the flag from the scene picks
// which one closes.
void SelectionScreen::OkButtonClicked(bool isNotEnoughCoinsDialogue) {
  SetShown(isNotEnoughCoinsDialogue ? notEnoughCoinsDialogue : purchaseSuccessfulDialogue, false);
}

// The preview camera is not touched here; hiding it is left to OnDisable.
void SelectionScreen::BackClicked() { gameObject().SetActive(false); }

void SelectionScreen::AddCoinsForWatchVideo() {
  GameConstants::SetGAME_CASH(GameConstants::GAME_CASH() + kVideoCoins);
  RefreshCash();
}

// The range check comes before OwnershipKey, which has keys for items 1 and 2 only. A key never
// stored reads as 0 and so counts as locked.
bool SelectionScreen::IsOwned(int index) const {
  if (index == kFirstIndex) return true;
  if (index < kFirstIndex || index > kLastIndex) return false;
  return platform::Engine::Instance().prefs().GetInt(OwnershipKey(index), 0) == kOwned;
}

// Fills slot 0 only. A concrete screen whose model has more material slots can override this and
// call SetSlot for each.
void SelectionScreen::DressPreview(platform::Renderer& preview, int index) {
  SetSlot(preview, 0, firstBlitzerMaterial, index);
}

void SelectionScreen::SetSlot(platform::Renderer& preview, std::size_t slot,
                              const std::vector<std::shared_ptr<platform::Material>>& perItem, int index) {
  // Tests both that the entry exists and that its pointer is set. When either fails, the material
  // of the item shown before stays on the model.
  if (const auto* material = EntryAt(perItem, index); material && *material) preview.SetMaterialAt(slot, *material);
}

void SelectionScreen::RefreshCash() {
  // The field is a copy for display; YesClicked reads the cash from GameConstants, so changing
  // totalCoins alone buys nothing.
  totalCoins = GameConstants::GAME_CASH();
  SetText(totalCoinsText, std::to_string(totalCoins));
}

void SelectionScreen::ShowItem(int index) {
  ShowDetailsofGun(index);
  SwitchButtons(index);
  ManageArrowButtons();
}

void SelectionScreen::ShowDetailsofGun(int index) {
  SetShown(robotSprites, true);
  SetBar(maxSpeed, maxSpeedDetails, index);
  SetBar(strength, strengthDetails, index);
  SetBar(sprint, sprintDetails, index);
  SetBar(health, healthDetails, index);
  const int* price = EntryAt(costDetails, index);
  // A missing price clears the label, so the price of the previously browsed item does not linger.
  SetText(cost, price ? std::to_string(*price) : std::string());
  SetText(heroNumText, std::to_string(index + 1));
}

// One ownership test drives all three objects, so the select button and the buy button with its
// lock are opposites. YesClicked calls this again to unlock the item in place.
void SelectionScreen::SwitchButtons(int index) {
  const bool owned = IsOwned(index);
  SetShown(selectButton, owned);
  SetShown(buyButton, !owned);
  SetShown(LockIcon, !owned);
}

// Item 0 shows only the right arrow, item 1 both, and item 2 only the left.
void SelectionScreen::ManageArrowButtons() {
  const int index = BrowsedIndex();
  SetShown(rightArrow, index < kLastIndex);
  SetShown(leftArrow, index > kFirstIndex);
}

void SelectionScreen::Dress(int index) {
  if (!gameSuperheroMesh) return;
  if (auto* preview = gameSuperheroMesh->GetComponent<platform::Renderer>()) DressPreview(*preview, index);
}

}  // namespace Prowler
