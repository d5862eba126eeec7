#pragma once

#include "ScreenDlg.h"

#include <QEventLoop>

// Opens a page of the room's window and runs the events until it ends, as
// the night's own loop would; returns what it ended with.
inline int RunPage(CScreenDlg& page) {
    QEventLoop loop;
    QObject::connect(&page, &QDialog::finished, &loop, [&loop](int result) { loop.exit(result); });
    page.Open();
    if (!page.IsOpen())
        return page.result();
    return loop.exec();
}
