/*
 * Routes a released key to the night's wager: until a team is chosen, 1 to 4 pick index 0 to 3;
 * after that digits go to the amount.
 */
#include "WagerPlay.h"

#include "VirtualKeys.h"

void CWagerPlay::HostKeyUp(std::uint32_t virtualKey) {
    if (virtualKey == VirtualKey::BACKSPACE) {
        m_night.EraseWagerDigit();
        return;
    }
    if (virtualKey < VirtualKey::DIGIT_0 || virtualKey > VirtualKey::DIGIT_9)
        return;
    const int digit = static_cast<int>(virtualKey - VirtualKey::DIGIT_0);
    if (m_night.Wager().team == NO_TEAM) {
        if (digit >= 1 && digit <= TEAM_COUNT)
            m_night.ChooseWagerTeam(digit - 1);
        return;
    }
    m_night.TypeWagerDigit(digit);
}
