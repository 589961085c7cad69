#pragma once

namespace harbour {

class CanvasFit;
struct Interface;
struct OfferInterface;

// The interface's layout for portrait screens (720x1280 canvas units and taller): the HUD in
// two rows under the coins, the dialogs' parts stacked in panels no wider than the screen, the
// build list in one column of full-width rows, and the message above the bottom row of buttons.
// Texts keep their landscape sizes. On a canvas narrower than its layout (a larger interface
// scale) the HUD closes up and a landscape build list goes to one column. Each is registered with
// `fit`, which applies it.
void LayOutForPortrait(CanvasFit& fit, const Interface& ui);
// The same for the reward offers' parts.
void LayOutOffersForPortrait(CanvasFit& fit, const Interface& ui, const OfferInterface& offers);

}  // namespace harbour
