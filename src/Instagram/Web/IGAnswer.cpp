#include "Instagram/Web/IGAnswer.h"

#include "Core/ServiceJson.h"
#include "Platform/Literals.h"

#include <QJsonDocument>
#include <QTextBoundaryFinder>

IGAnswer IGAnswer::fromScript(const QJsonValue& value)
{
    IGAnswer answer{
        .status = value[u"status"].toInt(), .body = value[u"body"].toString(), .url = value[u"url"].toString()};
    answer.json = ServiceJson::object(answer.body.toUtf8());
    return answer;
}

QString IGAnswer::message() const
{
    const QJsonValue message = json ? json->value(u"message") : QJsonValue();
    return message.isString() ? message.toString() : firstCharacters(body, 160);
}

bool IGAnswer::messageContains(QStringView text) const
{
    return message().contains(text, Qt::CaseInsensitive);
}

bool IGAnswer::isAccepted() const
{
    return status == 200 && json && json->value(u"status").toString() != u"fail";
}

bool IGAnswer::isSessionLost() const
{
    return (json && json->value(u"require_login").toBool()) || messageContains(u"login_required")
           || url.contains(u"/accounts/login") || (status == 200 && !json);
}

bool IGAnswer::asksToWait() const
{
    return status == 429 || messageContains(u"wait a few minutes") || messageContains(u"please wait");
}

QString IGAnswer::summary() const
{
    return QString::number(status) + u' ' + message();
}

QString IGAnswer::logLine(const QString& path, int bodyCharacters) const
{
    return u"GET %1 → %2 %3"_s.arg(path, QString::number(status), firstCharacters(body, bodyCharacters));
}

QString firstCharacters(const QString& text, int count)
{
    // The finder analyses all that it is given, and no real character is longer than this.
    constexpr int longestCharacter = 16;
    const QString start = text.left(qsizetype(count) * longestCharacter);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, start);
    for (int taken = 0; taken < count; ++taken) {
        if (finder.toNextBoundary() < 0)
            return start;
    }
    return start.left(finder.position());
}
