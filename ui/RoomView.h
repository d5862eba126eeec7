#pragma once

// How the room's screens are drawn, as the host asked: laid out in the
// screen's own pixels or fitted to it in proportion, and with long clues on
// one line or broken onto several.
struct RoomView {
    // Laid out as at 1024x768, then scaled onto the whole screen.
    bool bFit = false;
    // A clue or response wider than its box goes onto more lines.
    bool bWrap = false;
};
