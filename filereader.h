#ifndef FILEREADER_H
#define FILEREADER_H

#include <QByteArray>
#include <QObject>
#include <QString>

// Lets the scenes read a file of the resource bundle (a level file) as bytes.
class FileReader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The whole file, or an empty array when it cannot be opened.
    Q_INVOKABLE QByteArray read(const QString &fileName);
};

#endif // FILEREADER_H
