#pragma once
// What an overlay covers takes no input while it shows. The controls of the
// window that lie under the overlay (stacked below it and within its area)
// are disabled, which Qt honours for every way in: keys and Tab, the mouse,
// shortcuts and accessibility actions. When the overlay goes, each gets back
// exactly the state it had, and the keyboard's focus goes back to where it was.
// Blocks nest: a control covered by two overlays waits for both.
class QWidget;

// From now on `overlay` blocks what it covers whenever it shows.
void BloccaDietro(QWidget* overlay);
// `w` is kept from input by an overlay over it.
bool IsBloccato(const QWidget* w);
// `w` lies in an overlay that shows: keys typed there are the overlay's own.
bool IsDentroOverlay(const QWidget* w);
