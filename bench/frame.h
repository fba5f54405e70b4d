// Shared by the benchmarks that drive the game's window.
#pragma once

#include <QCoreApplication>
#include <QQuickWindow>

// Lets the event loop run until the window has put its next frame on screen.
inline void waitForFrame(QQuickWindow *window)
{
    bool swapped = false;
    auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window->update();
    while (!swapped)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QObject::disconnect(connection);
}
