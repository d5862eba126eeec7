/*
 * Keeps the texts in use behind one atomic pointer, null standing for English, so Current() has a
 * reference to return either way.
 */
#include "RoomTexts.h"

#include "EnglishRoomTexts.h"

#include <atomic>

namespace {

const CEnglishRoomTexts ENGLISH;
// Read by the phones' thread too.
std::atomic<const IRoomTexts*> g_pInUse{nullptr};

} // namespace

const IRoomTexts& RoomTexts::Current() {
    const IRoomTexts* texts = g_pInUse.load();
    return texts != nullptr ? *texts : ENGLISH;
}

void RoomTexts::Use(const IRoomTexts* texts) {
    g_pInUse.store(texts);
}
