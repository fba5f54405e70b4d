/*
 * Starts the game: registers FileReader for QML, loads main.qml from the bundle and runs the event
 * loop, exiting with -1 when no root object loads.
 */
#include "filereader.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml>

int main(int argc, char *argv[])
{
    // Must be set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    qmlRegisterType<FileReader>("FileReader", 1, 0, "FileReader");

    QGuiApplication app(argc, argv);

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;

    return app.exec();
}
