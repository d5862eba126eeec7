/*
 * Keeps the running screens in the order they opened and updates that list before each signal, so
 * a listener calling Showing() gets the new answer.
 */
#include "RoomEvents.h"

#include <algorithm>

CRoomEvents::CRoomEvents(QObject* parent) : QObject(parent) {}

CScreenDlg* CRoomEvents::Showing() const {
    return m_running.empty() ? nullptr : m_running.back();
}

void CRoomEvents::NoteOpened(CScreenDlg* screen) {
    m_running.push_back(screen);
    emit ScreenOpened(screen);
}

void CRoomEvents::NoteClosed(CScreenDlg* screen) {
    m_running.erase(std::remove(m_running.begin(), m_running.end(), screen), m_running.end());
    emit ScreenClosed(screen);
}
