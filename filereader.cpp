#include "filereader.h"

#include <QFile>

QByteArray FileReader::read(const QString &fileName)
{
    // QFile warns when asked to open an empty name; the result is the same.
    if (fileName.isEmpty())
        return QByteArray();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
