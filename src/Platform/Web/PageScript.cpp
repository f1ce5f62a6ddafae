/*
 * Reads a script from the program's embedded resources; a name that is not there ends the program.
 */
#include "Platform/Web/PageScript.h"

#include "Platform/Literals.h"

#include <QFile>

QString pageScript(const QString& fileName)
{
    QFile file(u":/scripts/"_s + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The page script %s is not compiled in", qPrintable(fileName));
    return QString::fromUtf8(file.readAll());
}
