/*
 * Hands a copy of the night to a saving thread whenever its history changes, and reports when
 * saving starts or ceases to fail. Snapshot gathers the copy on the caller's side, the thread
 * passes it to the store, and the outcome returns through a queued call to OnSaved. The night and
 * the store are held by reference, so both must outlive the keeper.
 */
#include "NightKeeper.h"

#include "GameNight.h"
#include "Translations.h"
#include "WallClock.h"

#include <QMetaObject>

#include <cstdio>

// FileFor is given the member, not the parameter, which has been moved from by then; this relies
// on m_strBoardPath being declared before m_strFile.
CNightKeeper::CNightKeeper(CGameNight& night, const CNightStore& store, std::string boardPath,
                           std::string boardHash)
    : m_night(night), m_strBoardPath(std::move(boardPath)), m_strBoardHash(std::move(boardHash)),
      m_strFile(store.FileFor(m_strBoardPath)) {
    m_pSaver = std::make_unique<CNightSaveThread>(
        [&store](const SavedNight& saved) { return store.Save(saved); },
        [&store](const std::string& path) { store.Forget(path); },
        [this](const std::string& reason) {
            // Queued to the thread m_receiver lives on, so OnSaved changes m_strProblem and calls
            // the listener there, without a lock.
            QMetaObject::invokeMethod(
                &m_receiver, [this, reason] { OnSaved(reason); }, Qt::QueuedConnection);
        });
    // Comes last, since a change reported by the night needs m_pSaver to exist.
    m_night.AddObserver(this);
}

CNightKeeper::~CNightKeeper() {
    // Comes before the saver goes, so that no change can reach a saver already destroyed.
    m_night.RemoveObserver(this);
    // The last step is written before the program goes.
    m_pSaver.reset();
}

SavedNight CNightKeeper::Snapshot() const {
    const CNightHistory& history = m_night.History();
    SavedNight night;
    night.boardPath = m_strBoardPath;
    night.boardHash = m_strBoardHash;
    night.bNightFile = m_night.Program().bNightFile;
    // Whole seconds, the rest cut off: 5999 milliseconds become 5.
    night.savedAt = WallClock::MillisecondsSinceEpoch() / 1000;
    night.steps = history.Steps();
    night.undone = history.Undone();
    night.startNames = history.StartNames();
    night.tally = history.Tally();
    night.buzzerPort = m_nBuzzerPort;
    night.buzzerCode = m_strBuzzerCode;
    return night;
}

void CNightKeeper::SetBuzzerAddress(std::uint16_t port, std::string code) {
    m_nBuzzerPort = port;
    m_strBuzzerCode = std::move(code);
    // A fresh night leaves the last one on disk until its first step.
    if (!m_night.History().Steps().empty() && !m_night.Ended())
        m_pSaver->Save(Snapshot());
}

void CNightKeeper::WaitUntilSaved() {
    m_pSaver->WaitUntilDone();
}

void CNightKeeper::OnHistoryChanged() {
    // A change after the end is not saved, as it would write back the night that OnNightFinished
    // has forgotten.
    if (m_night.Ended())
        return;
    m_pSaver->Save(Snapshot());
}

void CNightKeeper::OnNightFinished() {
    m_pSaver->ForgetNight(m_strBoardPath);
}

// The host hears when saving starts to fail and when it works again, not
// after every clue.
void CNightKeeper::OnSaved(const std::string& reason) {
    //: %1 is the file the game is kept in; %2 the system's reason.
    const std::string problem =
        reason.empty() ? std::string()
                       : CTranslations::Fill(CTranslations::Translate(
                                                 "CNightKeeper",
                                                 "The game cannot be kept in %1 (%2): it is lost "
                                                 "if Quizmora ends before the result."),
                                             m_strFile, reason);
    // Goes on only when failing turns to working or back. Outcomes of failed, failed, saved give
    // two reports, and a second failure with another reason leaves the first text in place.
    if (problem.empty() == m_strProblem.empty())
        return;
    m_strProblem = problem;
    if (problem.empty())
        std::fprintf(
            stderr, "quizmora: %s\n",
            CTranslations::Fill(
                CTranslations::Translate("CNightKeeper", "the game is kept in %1 again"), m_strFile)
                .c_str());
    else
        std::fprintf(stderr, "quizmora: %s\n", problem.c_str());
    if (m_listener)
        m_listener(m_strProblem);
}
