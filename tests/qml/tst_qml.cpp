#include "filereader.h"

#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

// Registers the native type as the game does, so tests can create the real
// components from the bundle.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Q_UNUSED(engine)
        qmlRegisterType<FileReader>("FileReader", 1, 0, "FileReader");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tralvenko, Setup)

#include "tst_qml.moc"
