/*
 * Reads query items and cookies out of a request, and builds the responses that routes and scripts
 * hand back. The refusals go through `json`, so their status, content type and compact encoding
 * are settled in one place.
 */
#include "support/Service/StandInRequest.h"

#include <QJsonDocument>
#include <QUrlQuery>

QString StandInRequest::query(const QString& name) const
{
    // Items are split before they are decoded, so a value with "%26" in it stays whole and comes
    // out with "&".
    return QUrlQuery(QUrl::fromEncoded(target)).queryItemValue(name, QUrl::FullyDecoded);
}

QByteArray StandInRequest::cookie(const QByteArray& name) const
{
    for (const QByteArray& pair : headers.first("Cookie").value_or("").split(';')) {
        // The "=" is part of the comparison, so that `sessionid` does not match "sessionid2=x".
        // Trimming drops the space that follows a ";" in the header.
        if (pair.trimmed().startsWith(name + '='))
            return pair.trimmed().mid(name.size() + 1);
    }
    return {};
}

HttpResponse Reply::json(const QJsonObject& object, int status)
{
    return HttpResponse::make(status, "application/json; charset=utf-8",
                              QJsonDocument(object).toJson(QJsonDocument::Compact));
}

HttpResponse Reply::jsonText(const QByteArray& text, int status)
{
    return HttpResponse::make(status, "application/json; charset=utf-8", text);
}

HttpResponse Reply::html(const QString& document, int status)
{
    return HttpResponse::make(status, "text/html; charset=utf-8", document.toUtf8());
}

HttpResponse Reply::redirect(const QByteArray& location)
{
    HttpResponse response = HttpResponse::make(302);
    response.headers.add("Location", location);
    return response;
}

HttpResponse Reply::failure(int status, const QString& message)
{
    return json({{u"message"_s, message}, {u"status"_s, u"fail"_s}}, status);
}

HttpResponse Reply::tooManyRequests()
{
    return failure(429, u"Please wait a few minutes before you try again."_s);
}

HttpResponse Reply::loginRequired()
{
    return json({{u"message"_s, u"login_required"_s}, {u"require_login"_s, true}, {u"status"_s, u"fail"_s}}, 401);
}
