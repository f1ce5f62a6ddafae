#include "Instagram/Tracked/TrackedWords.h"

#include "Instagram/Tracked/IGTrackedError.h"
#include "Platform/Literals.h"

#include <QRegularExpression>

QString TrackedWords::text()
{
    return u"\u0001"_s;
}

std::optional<QStringList> TrackedWords::match(const QString& description, const QString& words)
{
    QString pattern = QRegularExpression::escape(description);
    pattern.replace(QRegularExpression::escape(systemGrouped(number)), u"([\\d\\s.,\u00a0\u202f]+?)"_s);
    pattern.replace(QString::number(number), u"(\\d+)"_s);
    pattern.replace(QRegularExpression::escape(text()), u"(.*)"_s);
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch found = expression.match(words);
    if (!found.hasMatch())
        return std::nullopt;
    QStringList values = found.capturedTexts();
    values.removeFirst();
    return values;
}

int TrackedWords::digitsOf(const QString& value)
{
    QString digits = value;
    digits.remove(QRegularExpression(u"\\D"_s));
    return digits.toInt();
}
